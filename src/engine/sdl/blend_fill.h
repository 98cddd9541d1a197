#pragma once

#include <SDL.h>

namespace engine {

// Where each channel of a 32-bit pixel with 8-bit channels lies in memory; not valid for other formats.
struct ChannelBytes {
    bool Valid = false;
    int Red = -1;
    int Green = -1;
    int Blue = -1;
    // -1 for a format without alpha, whose fourth byte is padding.
    int Alpha = -1;
};
ChannelBytes ChannelBytesOf(const SDL_PixelFormat& format);

// A translucent colour blended over a rectangle of a 32-bit surface with 8-bit channels, with the very
// arithmetic of SDL's own blended fill (the colour premultiplied by its alpha, then the rest of what lies
// below, each step divided by 255 and cut down), written so the compiler can do many pixels at once: SDL's
// loop takes several times longer for the full-screen dims of the overlays. The rectangle must lie inside the
// surface. False when the surface's format is not one this handles (then SDL must do it).
bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color);

// Writes `pixel` over a rectangle of a 32-bit surface; the rectangle must lie inside the surface.
void FillOpaque(SDL_Surface& surface, const SDL_Rect& rect, Uint32 pixel);

} // namespace engine
