#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// The player's currency has changed.
class ICurrencyHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnUpdate() = 0;
};

} // namespace EventBusSystem
