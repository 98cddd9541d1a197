#pragma once

#include "engine/scene/component.h"
#include "engine/ui/event_listeners.h"
#include "engine/ui/event_system_handlers.h"

namespace engine {

// Runs listeners when the pointer goes down on the object and when that press is let go, so authored
// screens can bind behaviours (a press animation) to an object's presses. It takes no drags and no
// clicks, so a trigger on a list entry leaves dragging to the scroll view.
class PointerTrigger final : public Cloneable<PointerTrigger>,
                             public IPointerDownHandler,
                             public IPointerUpHandler {
  public:
    EventListeners<> PointerDown;
    EventListeners<> PointerUp;

    void OnPointerDown(PointerEventData&) override { PointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { PointerUp.Invoke(); }
    void OnCloned(const CloneMap& map) override {
        PointerDown.OnCloned(map);
        PointerUp.OnCloned(map);
    }
};

} // namespace engine
