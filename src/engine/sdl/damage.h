#pragma once

#include "engine/render/draw_list.h"

#include <SDL.h>
#include <span>
#include <vector>

namespace engine {

// Where a new frame differs from the last one: the boxes (as drawn, cut to their clips) of the commands that
// changed, in both frames, merged into a few rectangles. Equal commands draw equal pixels, so everything else
// on screen may stay as it is.
class Damage {
  public:
    // `boxes` hold one box per command of each list; `output` is the whole surface.
    void Compare(const DrawList& before, std::span<const SDL_Rect> beforeBoxes, const DrawList& after,
                 std::span<const SDL_Rect> afterBoxes, const SDL_Rect& output);
    void Everything(const SDL_Rect& output);

    // Within the output; empty when the frames draw the same picture.
    std::span<const SDL_Rect> Rects() const { return rects; }

  private:
    void Add(const SDL_Rect& box);
    void Merge(const SDL_Rect& output);

    std::vector<SDL_Rect> rects;
};

} // namespace engine
