#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// The colour theme should be applied again.
class IColorThemeHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnRefresh() = 0;
};

} // namespace EventBusSystem
