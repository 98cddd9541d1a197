/*
 * Turns simple layout requests into anchors, pivot, position and size, and applies them to a
 * rectangle. The y axis points up, so distances down from a top edge are stored as negative
 * positions. Between stretched anchors the size is added to the anchored span, which is why
 * margins appear there as negative sizes.
 */
#include "engine/ui/placement.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Placement Placement::Fill(float margin) {
    return Inset(margin, margin, margin, margin);
}

Placement Placement::Inset(float left, float top, float right, float bottom) {
    return Area({0, 0}, {1, 1}, left, top, right, bottom);
}

Placement Placement::Area(Vector2 anchorMin, Vector2 anchorMax, float left, float top, float right,
                          float bottom) {
    // Opposite insets move the centre by half their difference and shrink the size by their sum.
    // With left 10 and right 30 in a parent 200 wide, x is -10 and the width -40, so the area runs
    // from 10 to 170.
    return {anchorMin,
            anchorMax,
            {0.5f, 0.5f},
            {(left - right) / 2, (bottom - top) / 2},
            {-(left + right), -(top + bottom)}};
}

Placement Placement::Top(float top, float height, float margin) {
    // The pivot is on the top edge, so a later change of height moves only the lower edge.
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * margin, height}};
}

Placement Placement::Bottom(float bottom, float height, float margin) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, bottom}, {-2 * margin, height}};
}

Placement Placement::Between(float top, float bottom, float margin) {
    // With top 50 and bottom 20 the height is -70: in a parent 600 high the rectangle is 530 high.
    return {{0, 0}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * margin, -(top + bottom)}};
}

Placement Placement::At(Vector2 anchor, Vector2 position, Vector2 size) {
    // Both anchors are one point, so the size is absolute. At anchor {1, 1}, a position of {-10,
    // -10} lies 10 units inside the top right corner.
    return {anchor, anchor, anchor, position, size};
}

namespace {

// The insets of the slice [from, to]: a half gap between slices, the margin at the parent's edges.
Vector2 SliceInsets(float from, float to, float gap, float margin) {
    // The result holds the left inset in x and the right one in y. The slice from 0 to 0.5 with
    // gap 12 and margin 16 gives 16 and 6.
    return {from > 0 ? gap / 2 : margin, to < 1 ? gap / 2 : margin};
}

} // namespace

Placement Placement::Column(float top, float height, float from, float to, float gap, float margin) {
    const Vector2 inset = SliceInsets(from, to, gap, margin);
    // Insets of 16 and 6 become an x offset of 5 and a width of -22.
    return {{from, 1}, {to, 1}, {0.5f, 1}, {(inset.x - inset.y) / 2, -top}, {-(inset.x + inset.y), height}};
}

Placement Placement::BottomColumn(float bottom, float height, float from, float to, float gap, float margin) {
    const Vector2 inset = SliceInsets(from, to, gap, margin);
    return {{from, 0}, {to, 0}, {0.5f, 0}, {(inset.x - inset.y) / 2, bottom}, {-(inset.x + inset.y), height}};
}

Placement Placement::Across(float anchorY, float y, float thickness) {
    return {{0, anchorY}, {1, anchorY}, {0.5f, 0.5f}, {0, y}, {0, thickness}};
}

Placement Placement::Down(float x, float thickness) {
    return {{0, 0}, {0, 1}, {0.5f, 0.5f}, {x, 0}, {thickness, 0}};
}

void ApplyPlacement(RectTransform& rect, const Placement& placement) {
    rect.SetAnchors(placement.AnchorMin, placement.AnchorMax);
    rect.SetPivot(placement.Pivot);
    rect.SetAnchoredPosition(placement.Position);
    rect.SetSizeDelta(placement.Size);
}

RectTransform& Place(GameObject& parent, std::string_view name, const Placement& placement) {
    RectTransform& rect = RectTransform::Of(parent.CreateChild(std::string(name)));
    ApplyPlacement(rect, placement);
    return rect;
}

} // namespace engine
