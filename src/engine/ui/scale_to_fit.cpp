/*
 * Recomputes its object's anchors, pivot, position, size and scale from the parent's rectangle
 * each time Fit runs.
 */
#include "engine/ui/scale_to_fit.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void ScaleToFit::Fit() {
    RectTransform& rect = RectTransform::Of(GetGameObject());
    const RectTransform* parent = rect.ParentTransform();
    if (!parent || MinimumSize.x <= 0 || MinimumSize.y <= 0) return;
    const Vector2 room = parent->GetRect().Size();
    if (room.x <= 0 || room.y <= 0) return;
    const float scale = std::min({1.0f, room.x / MinimumSize.x, room.y / MinimumSize.y});
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({});
    // Dividing by the scale cancels it: with the default minimum, a 225 by 800 parent gives scale
    // 0.5 and size 450 by 1600, drawn as 225 by 800.
    rect.SetSizeDelta({std::min(MaximumWidth, room.x / scale), room.y / scale});
    rect.SetLocalScale({scale, scale, 1});
}

} // namespace engine
