#pragma once

#include "engine/scene/component.h"
#include "engine/ui/event_listeners.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

// A control that runs its click listeners when tapped: pressed and released over it without a drag.
class Button final : public Cloneable<Button, Selectable>, public IPointerClickHandler {
  public:
    EventListeners<> OnClick;

    // Nothing happens while the button is not interactable or not active.
    void OnPointerClick(PointerEventData& data) override;
    void OnCloned(const CloneMap& map) override;
};

} // namespace engine
