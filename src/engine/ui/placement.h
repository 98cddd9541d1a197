#pragma once

#include "engine/math/vector2.h"

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class RectTransform;

// Where an object sits in its parent, in the anchor model: anchors, pivot, the pivot's offset from its
// anchor point and the size beyond the anchors.
struct Placement {
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 Position{};
    Vector2 Size{100, 100};

    // The whole parent, inset by `margin` on every side.
    static Placement Fill(float margin = 0);
    // The whole parent, inset on each side by its own amount.
    static Placement Inset(float left, float top, float right, float bottom);
    // The part of the parent between two anchor points (0..1), inset on each side by its own amount.
    static Placement Area(Vector2 anchorMin, Vector2 anchorMax, float left = 0, float top = 0,
                          float right = 0, float bottom = 0);
    // A band across the parent, `top` units below its top edge, inset by `margin` left and right.
    static Placement Top(float top, float height, float margin = 0);
    // A band across the parent, `bottom` units above its bottom edge.
    static Placement Bottom(float bottom, float height, float margin = 0);
    // The parent's height from `top` units below its top edge to `bottom` above its bottom edge, inset by
    // `margin` left and right; it grows downwards from its top.
    static Placement Between(float top, float bottom, float margin = 0);
    // A fixed size at an anchor point of the parent (0..1 on each axis), pivot on the same point.
    static Placement At(Vector2 anchor, Vector2 position, Vector2 size);
    // The horizontal slice [from, to] (0..1) of a band `top` units below the parent's top, with `gap`
    // between neighbouring slices and `margin` at the parent's edges.
    static Placement Column(float top, float height, float from, float to, float gap = 12, float margin = 16);
    // The same slice of a band `bottom` units above the parent's bottom edge.
    static Placement BottomColumn(float bottom, float height, float from, float to, float gap = 12,
                                  float margin = 16);
    // A line `thickness` units high across the whole parent, centred `y` units above the height
    // `anchorY` (0..1) of the parent.
    static Placement Across(float anchorY, float y, float thickness = 1);
    // A line `thickness` units wide down the whole parent, centred `x` units right of its left edge.
    static Placement Down(float x, float thickness = 1);
};

// Gives the rectangle the placement.
void ApplyPlacement(RectTransform& rect, const Placement& placement);

// Creates the child `name` of `parent` with a rectangle placed by `placement`.
RectTransform& Place(GameObject& parent, std::string_view name, const Placement& placement);

} // namespace engine
