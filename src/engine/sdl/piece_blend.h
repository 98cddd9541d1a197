#pragma once

#include <SDL.h>
#include <span>

namespace engine {

// Whether BlendPiece can blend sprite pixels of this format into a surface of that one: an ABGR8888 sprite
// (what a PNG with alpha loads as) into the RGB888 surface of a window's software renderer, the pair whose
// arithmetic it reproduces.
bool CanBlendPiece(Uint32 pieceFormat, const SDL_Surface& target);
// Whether CopyPiece can copy them: that pair, or a sprite already in the surface's own 32-bit format (what
// a PNG without alpha becomes).
bool CanCopyPiece(Uint32 pieceFormat, const SDL_Surface& target);

// Blends the part `area` (in surface pixels) of sprite pixels placed at `place` into the surface, to the very
// bytes SDL's blended copy of an untinted sprite writes: each channel moves from the byte below towards the
// sprite's by alpha / 256, a clear pixel keeps what is below and an opaque one replaces it.
// `firstOfRun`, when given, names for each row of the pixels the first of its run of equal rows, which is
// read in its place.
void BlendPiece(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place,
                const SDL_Rect& area, std::span<const int> firstOfRun = {});

// Copies that part over what is below, as SDL's unblended copy does: in the surface's own format byte for
// byte; from ABGR8888, the channels in the surface's order and the padding byte left as it was.
void CopyPiece(SDL_Surface& target, Uint32 pieceFormat, const Uint8* pixels, int pitch, const SDL_Rect& place,
               const SDL_Rect& area, std::span<const int> firstOfRun = {});

} // namespace engine
