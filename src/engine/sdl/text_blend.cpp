/*
 * Blends a clipped part of a text run into a surface, row by row.
 */
#include "engine/sdl/text_blend.h"

#include "engine/paint/row_blends.h"

namespace engine {

bool CanBlendText(Uint32 textFormat, const SDL_Surface& target) {
    return textFormat == SDL_PIXELFORMAT_ARGB8888 && target.format->format == SDL_PIXELFORMAT_RGB888;
}

void BlendText(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place,
               const SDL_Rect& area) {
    // The area must lie inside both place and target: area.x 14 with place.x 10 skips 16 bytes.
    for (int y = area.y; y < area.y + area.h; ++y)
        BlendTextRow(static_cast<std::uint8_t*>(target.pixels) + y * target.pitch + area.x * 4,
                     pixels + (y - place.y) * pitch + (area.x - place.x) * 4, area.w);
}

} // namespace engine
