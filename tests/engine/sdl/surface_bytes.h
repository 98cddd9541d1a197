#pragma once

#include "engine/sdl/sdl_handles.h"

#include <SDL.h>
#include <cstring>

// The bytes of 32-bit surfaces, for the tests that hold our own pixel loops to SDL's byte for byte.
namespace surface_bytes {

inline Uint32& PixelAt(SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch)[x];
}

inline engine::SurfaceHandle Surface(Uint32 format, int width, int height) {
    return engine::SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

inline bool SameBytes(const SDL_Surface& first, const SDL_Surface& second) {
    for (int y = 0; y < first.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(first.pixels) + y * first.pitch,
                        static_cast<const Uint8*>(second.pixels) + y * second.pitch, first.w * 4) != 0)
            return false;
    return true;
}

// A window's surface with every level along y in each channel, the padding byte varied too.
inline void FillWithLevels(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            PixelAt(surface, x, y) = Uint32((x * 31 + y * 17) & 255) << 24 | Uint32(y & 255) << 16 |
                                     Uint32(255 - (y & 255)) << 8 | Uint32((y ^ 0x5A) & 255);
}

// SDL's own blit of all of `source` placed at `place`, cut to `area` of the target.
inline int BlitWithin(SDL_Surface& source, SDL_Surface& target, SDL_Rect place, SDL_Rect area) {
    SDL_SetClipRect(&target, &area);
    SDL_Rect from{0, 0, place.w, place.h};
    return SDL_BlitSurface(&source, &from, &target, &place);
}

} // namespace surface_bytes
