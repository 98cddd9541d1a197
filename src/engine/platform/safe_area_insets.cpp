/*
 * Turns insets in points into a pixel rectangle, giving left and bottom precedence.
 */
#include "engine/platform/safe_area_insets.h"

#include <algorithm>

namespace engine {

Rect SafeAreaWithin(Vector2 pixels, float pixelsPerPoint, const SafeAreaInsets& insets) {
    const float left = std::clamp(insets.Left * pixelsPerPoint, 0.0f, pixels.x);
    const float bottom = std::clamp(insets.Bottom * pixelsPerPoint, 0.0f, pixels.y);
    // Right gets only what left leaves: 300 and 300 on 500 pixels become 300 and 200, width 0.
    const float right = std::clamp(insets.Right * pixelsPerPoint, 0.0f, pixels.x - left);
    const float top = std::clamp(insets.Top * pixelsPerPoint, 0.0f, pixels.y - bottom);
    return {left, bottom, pixels.x - left - right, pixels.y - bottom - top};
}

} // namespace engine
