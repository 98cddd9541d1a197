#pragma once

#include "engine/math/vector2.h"

// Where an object sits in its parent, in the anchor model: anchors, pivot, the pivot's offset from its
// anchor point and the size beyond the anchors.
struct Box {
    engine::Vector2 AnchorMin{0.5f, 0.5f};
    engine::Vector2 AnchorMax{0.5f, 0.5f};
    engine::Vector2 Pivot{0.5f, 0.5f};
    engine::Vector2 Position;
    engine::Vector2 Size{100, 100};

    // The whole parent, inset by `margin` on every side.
    static Box Fill(float margin = 0);
    // The whole parent, inset on each side by its own amount.
    static Box Inset(float left, float top, float right, float bottom);
    // The part of the parent between two anchor points (0..1), inset on each side by its own amount.
    static Box Area(engine::Vector2 anchorMin, engine::Vector2 anchorMax, float left, float top, float right,
                    float bottom);
    // A band across the parent, `top` units below its top edge, inset by `margin` left and right.
    static Box Top(float top, float height, float margin = 0);
    // A band across the parent, `bottom` units above its bottom edge.
    static Box Bottom(float bottom, float height, float margin = 0);
    // A fixed size at an anchor point of the parent (0..1 on each axis), pivot on the same point.
    static Box At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
    // The horizontal slice [from, to] (0..1) of a band `top` units below the parent's top, with `gap`
    // between neighbouring slices.
    static Box Column(float top, float height, float from, float to, float gap = 12, float margin = 16);
    // The same slice of a band `bottom` units above the parent's bottom edge.
    static Box BottomColumn(float bottom, float height, float from, float to, float gap = 12,
                            float margin = 16);
};
