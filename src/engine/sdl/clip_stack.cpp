/*
 * Each entry is stored already cut to the one beneath it, so the top alone is the clip in force
 * and a pop brings back the outer one.
 */
#include "engine/sdl/clip_stack.h"

#include <algorithm>

namespace engine {

void ClipStack::Push(const PixelRect& rect) {
    PixelRect clip{rect.x, rect.y, std::max(rect.width, 0.0f), std::max(rect.height, 0.0f)};
    if (!rects.empty()) {
        const PixelRect& outer = rects.back();
        const float left = std::max(clip.x, outer.x);
        const float top = std::max(clip.y, outer.y);
        const float right = std::min(clip.x + clip.width, outer.x + outer.width);
        const float bottom = std::min(clip.y + clip.height, outer.y + outer.height);
        // Clips spanning x 0 to 10 and 20 to 30 give right - left = -10, which is held at a width
        // of 0.
        clip = {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
    }
    rects.push_back(clip);
}

void ClipStack::Pop() {
    if (!rects.empty()) rects.pop_back();
}

std::optional<PixelRect> ClipStack::Current() const {
    if (rects.empty()) return std::nullopt;
    return rects.back();
}

} // namespace engine
