#pragma once

#include "engine/scene/component.h"
#include "engine/ui/event_listeners.h"
#include "engine/ui/event_system_handlers.h"

namespace engine {

// Turns the wheel over a paged view into page turns: one whole wheel step, however it adds up from a
// trackpad's small ones, turns one page; down is the next page, up the one before.
class WheelPager final : public Cloneable<WheelPager>, public IScrollHandler {
  public:
    // Told true for the next page, false for the one before.
    EventListeners<bool> OnPage;

    void OnScroll(PointerEventData& data) override;
    void OnCloned(const CloneMap& map) override { OnPage.OnCloned(map); }

  private:
    float steps = 0;
};

} // namespace engine
