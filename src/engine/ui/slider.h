#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/ui/event_listeners.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle that grows along the slider and a
// handle that sits at the value, and set by pressing or dragging along the slider.
class Slider final : public Cloneable<Slider, Selectable>, public IDragHandler {
  public:
    // Told the new value whenever it changes, except through SetValueWithoutNotify.
    EventListeners<float> OnValueChanged;

    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    // Rounds every value to a whole number.
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const { return value; }
    // Clamped to the range (and rounded for whole numbers).
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    // The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection value);
    // The fill stretches from the start of its parent to the value; the handle is anchored at the value
    // within its parent. Either may be absent.
    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

  private:
    void Set(float newValue, bool notify);
    float Clamped(float input) const;
    void UpdateVisuals();
    // Moves the value to where the pointer is along the slider.
    void FollowPointer(const PointerEventData& data);
    int Axis() const;
    bool Reversed() const;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SliderDirection direction = SliderDirection::LeftToRight;
    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    // Where on the handle the press caught it, so grabbing the handle does not make it jump.
    float grabOffset = 0;
};

} // namespace engine
