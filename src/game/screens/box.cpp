/*
 * Turns edge distances into anchor-model values, in which y grows upwards and a size is added to
 * the span between the anchors. Fill goes through Inset to Area, while the two column makers share
 * SliceInsets.
 */
#include "game/screens/box.h"

Box Box::Fill(float margin) {
    return Inset(margin, margin, margin, margin);
}

Box Box::Inset(float left, float top, float right, float bottom) {
    return Area({0, 0}, {1, 1}, left, top, right, bottom);
}

Box Box::Area(engine::Vector2 anchorMin, engine::Vector2 anchorMax, float left, float top, float right,
              float bottom) {
    // With a centred pivot, unequal insets shift the middle by half their difference: left 10 and
    // right 30 give x -10 and width -40.
    return {anchorMin,
            anchorMax,
            {0.5f, 0.5f},
            {(left - right) / 2, (bottom - top) / 2},
            {-(left + right), -(top + bottom)}};
}

Box Box::Top(float top, float height, float margin) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * margin, height}};
}

Box Box::Bottom(float bottom, float height, float margin) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, bottom}, {-2 * margin, height}};
}

Box Box::At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

namespace {

// The insets of the slice [from, to]: a half gap between slices, the margin at the parent's edges.
engine::Vector2 SliceInsets(float from, float to, float gap, float margin) {
    return {from > 0 ? gap / 2 : margin, to < 1 ? gap / 2 : margin};
}

} // namespace

Box Box::Column(float top, float height, float from, float to, float gap, float margin) {
    // With the default gap and margin, the slice 0 to 0.5 gets insets 16 and 6, so it moves 5
    // right and loses 22 of its width; its neighbour's 6 completes the gap of 12.
    const engine::Vector2 inset = SliceInsets(from, to, gap, margin);
    return {{from, 1}, {to, 1}, {0.5f, 1}, {(inset.x - inset.y) / 2, -top}, {-(inset.x + inset.y), height}};
}

Box Box::BottomColumn(float bottom, float height, float from, float to, float gap, float margin) {
    const engine::Vector2 inset = SliceInsets(from, to, gap, margin);
    return {{from, 0}, {to, 0}, {0.5f, 0}, {(inset.x - inset.y) / 2, bottom}, {-(inset.x + inset.y), height}};
}
