/*
 * Divides pixel edges by the screen's size to get anchor fractions, so both sides of the size must
 * be nonzero.
 */
#include "core/screen_fit/screen_anchors.h"

#include "engine/ui/rect_transform.h"

ScreenAnchors ScreenAnchors::FromEdges(float left, float bottom, float right, float top,
                                       engine::Vector2 size) {
    return {{left / size.x, bottom / size.y}, {right / size.x, top / size.y}};
}

ScreenAnchors ScreenAnchors::FromArea(const engine::Rect& area, engine::Vector2 size) {
    return FromEdges(area.x, area.y, area.x + area.width, area.y + area.height, size);
}

// With 1000 pixels across and a safe width of 900, the sides get 0.1 and 0.9.
ScreenAnchors ScreenAnchors::Centered(const engine::Rect& safe, engine::Vector2 size) {
    return FromEdges(size.x - safe.width, 0, safe.width, safe.height, size);
}

void ScreenAnchors::ApplyTo(engine::RectTransform& rect) const {
    rect.SetAnchors(Min, Max);
}
