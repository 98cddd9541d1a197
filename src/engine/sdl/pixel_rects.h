#pragma once

#include <SDL.h>

// Whole-pixel rectangles as every part of the software painter tests and cuts them: the damage, the fill
// plan, the early fills and the clips.
namespace engine {

inline bool IsEmpty(const SDL_Rect& rect) {
    return rect.w <= 0 || rect.h <= 0;
}

inline long Area(const SDL_Rect& rect) {
    return static_cast<long>(rect.w) * rect.h;
}

// Whether they share a pixel.
inline bool Overlap(const SDL_Rect& first, const SDL_Rect& second) {
    return first.x < second.x + second.w && second.x < first.x + first.w && first.y < second.y + second.h &&
           second.y < first.y + first.h;
}

inline bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The part of `box` inside `clip`, empty when they do not meet.
inline SDL_Rect CutTo(const SDL_Rect& box, const SDL_Rect& clip) {
    SDL_Rect inside{};
    return SDL_IntersectRect(&box, &clip, &inside) == SDL_TRUE ? inside : SDL_Rect{};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline SDL_Rect Union(const SDL_Rect& first, const SDL_Rect& second) {
    SDL_Rect both{};
    SDL_UnionRect(&first, &second, &both);
    return both;
}

} // namespace engine
