/*
 * Blends or copies sprite rows straight into the memory of a 32-bit surface. One shared loop works
 * out where each row starts in both images and hands the addresses to a row function, which is all
 * that differs between the drawing modes. The matching Can function has to be asked first, because
 * the drawing functions check neither formats nor bounds.
 */
#include "engine/sdl/piece_blend.h"

#include "engine/paint/row_blends.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// `area` must lie inside both `place` and the target. With place.x 10 and area.x 12, reading
// starts 8 bytes into the sprite's row.
template <class PixelStep>
void ForEachRow(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place,
                const SDL_Rect& area, std::span<const int> firstOfRun, PixelStep step) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        // With place.y 10 and y 13 this is sprite row 3; if firstOfRun[3] is 1, row 1 is read
        // instead.
        const int row = firstOfRun.empty() ? y - place.y : firstOfRun[static_cast<size_t>(y - place.y)];
        step(static_cast<std::uint8_t*>(target.pixels) + y * target.pitch + area.x * 4,
             pixels + row * pitch + (area.x - place.x) * 4, area.w);
    }
}

} // namespace

bool CanBlendPiece(Uint32 pieceFormat, const SDL_Surface& target) {
    return pieceFormat == SDL_PIXELFORMAT_ABGR8888 && target.format->format == SDL_PIXELFORMAT_RGB888;
}

void BlendPiece(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place,
                const SDL_Rect& area, std::span<const int> firstOfRun) {
    ForEachRow(target, pixels, pitch, place, area, firstOfRun, BlendSpriteRow);
}

bool CanCopyPiece(Uint32 pieceFormat, const SDL_Surface& target) {
    return CanBlendPiece(pieceFormat, target) ||
           (pieceFormat == target.format->format && target.format->BytesPerPixel == 4);
}

void CopyPiece(SDL_Surface& target, Uint32 pieceFormat, const Uint8* pixels, int pitch, const SDL_Rect& place,
               const SDL_Rect& area, std::span<const int> firstOfRun) {
    if (pieceFormat == target.format->format) {
        ForEachRow(target, pixels, pitch, place, area, firstOfRun,
                   [](std::uint8_t* row, const std::uint8_t* from, int width) {
                       std::memcpy(row, from, static_cast<size_t>(width) * 4);
                   });
        return;
    }
    ForEachRow(target, pixels, pitch, place, area, firstOfRun, CopySpriteRow);
}

} // namespace engine
