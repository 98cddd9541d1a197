#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
}

// A panel's corners as fractions of the screen, 0 to 1 on each axis.
struct ScreenAnchors {
    engine::Vector2 Min;
    engine::Vector2 Max;

    // The panel whose edges lie at these pixels of a screen `size` pixels large.
    static ScreenAnchors FromEdges(float left, float bottom, float right, float top, engine::Vector2 size);
    // The panel on `area`, in pixels of a screen `size` pixels large.
    static ScreenAnchors FromArea(const engine::Rect& area, engine::Vector2 size);
    // Both sides inset by the safe area's whole horizontal loss, the bottom on the screen's edge and the
    // top at the safe area's height.
    static ScreenAnchors Centered(const engine::Rect& safe, engine::Vector2 size);

    void ApplyTo(engine::RectTransform& rect) const;
};
