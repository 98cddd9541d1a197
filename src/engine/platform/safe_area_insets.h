#pragma once

#include "engine/math/rect.h"

namespace engine {

// How far the safe area keeps from each edge of the screen, in the platform's points (a page's CSS pixels).
struct SafeAreaInsets {
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;
};

// The safe area of a screen of `pixels` that shows `pixelsPerPoint` pixels per point, with the origin at the
// bottom left as the Screen keeps it. Insets wider than the screen leave an empty area, never a negative one.
Rect SafeAreaWithin(Vector2 pixels, float pixelsPerPoint, const SafeAreaInsets& insets);

} // namespace engine
