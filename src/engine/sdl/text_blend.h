#pragma once

#include <SDL.h>

namespace engine {

// Whether BlendText can blend text pixels of this format into a surface of that one: an ARGB8888 run into
// the RGB888 surface of a window's software renderer, the pair whose arithmetic it reproduces.
bool CanBlendText(Uint32 textFormat, const SDL_Surface& target);

// Blends the part `area` (in surface pixels) of a run of text pixels placed at `place` into the surface,
// to the very bytes SDL's blended copy writes (each term scaled by alpha, shifted down by 8, then added; a
// clear pixel keeps what is below, an opaque one replaces it), four pixels at a time: SDL's per-pixel loop
// is the dearest part of a page's labels.
void BlendText(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place,
               const SDL_Rect& area);

} // namespace engine
