/*
 * Turns presses and drags along a track into a value within a range, and shows that value by
 * moving anchors. A pointer position runs through FollowPointer and SetNormalizedValue to Set,
 * which clamps, stores, redraws and then tells the listeners. Changes to the range or rounding
 * pass the current value through Set again, so it keeps to the new rules.
 */
#include "engine/ui/slider.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float& AxisOf(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
float AxisOf(const Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
} // namespace

void Slider::SetMinValue(float newMin) {
    minValue = newMin;
    Set(value, true);
    // Needed even when Set returns early: a value of 5 stays 5 when the range grows from 0..10 to
    // -10..10, but its share moves from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool newWholeNumbers) {
    wholeNumbers = newWholeNumbers;
    Set(value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as the start of the slider.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection newDirection) {
    direction = newDirection;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

float Slider::Clamped(float input) const {
    // std::clamp needs its limits in order, and the minimum may lie above the maximum, also
    // briefly while both are being changed.
    float clamped = std::clamp(input, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float newValue, bool notify) {
    const float clamped = Clamped(newValue);
    // Ends here when nothing changed, so dragging within one whole step, say from 3.2 to 3.4, does
    // not tell the listeners again.
    if (clamped == value) return;
    value = clamped;
    // Anchors are updated before the listeners run, so a listener sees the slider already at its
    // new value.
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(value);
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float along = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        // A share of 0.3 fills the anchors 0 to 0.3, or 0.7 to 1 when reversed. The other axis
        // keeps 0 to 1.
        if (Reversed())
            AxisOf(min, axis) = 1 - along;
        else
            AxisOf(max, axis) = along;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        // Both anchors meet at one point along the axis, so the handle keeps its own length there.
        AxisOf(min, axis) = AxisOf(max, axis) = Reversed() ? 1 - along : along;
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    // The handle moves inside its parent; without a handle the fill's parent is the track.
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    RectTransform* track = moving ? moving->ParentTransform() : nullptr;
    if (!track) return;
    const auto local = track->WindowToLocal(data.Position);
    const Rect area = track->GetRect();
    const int axis = Axis();
    const float length = AxisOf(area.Size(), axis);
    // Without a usable position or length the value stays as it was, which also avoids dividing by
    // zero.
    if (!local || length <= 0) return;
    // On a track from -100 to 100, a pointer at 20 with a grab offset of 10 gives (20 - 10 + 100)
    // / 200 = 0.55.
    const float along =
        std::clamp((AxisOf(*local, axis) - grabOffset - AxisOf(area.Min(), axis)) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.Button != PointerButton::Left || !IsInteractable()) return;
    // Clears the offset of an earlier grab, so a press on the bare track brings the handle's
    // centre to the pointer.
    grabOffset = 0;
    RectTransform* handle = handleRect.Get();
    if (handle && handle->ContainsWindowPoint(data.Position)) {
        // The offset is scaled into the parent's units, because FollowPointer subtracts it from a
        // position on the track: 10 units off centre on a handle at half scale count as 5.
        if (const auto onHandle = handle->WindowToLocal(data.Position)) {
            // Relative to the handle's centre, so the value stays where it is until the pointer moves.
            grabOffset = AxisOf(*onHandle - handle->GetRect().Center(), Axis()) *
                         AxisOf(handle->LocalScale().Flat(), Axis());
        }
        return;
    }
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.Button != PointerButton::Left || !IsInteractable()) return;
    FollowPointer(data);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    OnValueChanged.OnCloned(map);
    // The copied references still name the original's rectangles until they go through the map.
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
}

} // namespace engine
