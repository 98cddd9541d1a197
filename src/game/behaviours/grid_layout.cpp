/*
 * Compares the child count each update and places the children again when it differs; changing the
 * cell size, spacing or columns alone needs a call to Arrange.
 */
#include "game/behaviours/grid_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

void GridLayout::Update() {
    if (GetGameObject().ChildCount() != arranged) Arrange();
}

void GridLayout::Arrange() {
    const auto& children = GetGameObject().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::RectTransform& cell = engine::RectTransform::Of(*children[i]);
        // Columns must not be 0, as it divides. With the defaults, child 7 gets column 1, row 1
        // and position (68, -68); y is negative because rows go down from the top.
        const auto column = static_cast<float>(i % static_cast<size_t>(Columns));
        const auto row = static_cast<float>(i / static_cast<size_t>(Columns));
        cell.SetAnchors({0, 1}, {0, 1});
        cell.SetPivot({0, 1});
        cell.SetSizeDelta(CellSize);
        cell.SetAnchoredPosition({column * (CellSize.x + Spacing.x), -row * (CellSize.y + Spacing.y)});
    }
    arranged = children.size();
}
