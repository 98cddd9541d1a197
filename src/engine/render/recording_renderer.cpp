/*
 * Stands in for a real renderer with computed text widths, registered sprite sizes and a copy of
 * the last list drawn.
 */
#include "engine/render/recording_renderer.h"

namespace engine {

float RecordingRenderer::MeasureWidth(std::string_view text, float sizePixels, bool bold) {
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte letter at size 20
    // measures 10.
    float codePoints = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++codePoints;
    return codePoints * sizePixels * (bold ? 0.55f : 0.5f);
}

std::optional<Vector2> RecordingRenderer::SpriteSize(std::string_view sprite) {
    const auto found = sprites.find(sprite);
    if (found == sprites.end()) return std::nullopt;
    return found->second;
}

void RecordingRenderer::Draw(const DrawList& list) {
    lastList = list;
    ++drawCalls;
}

} // namespace engine
