#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// The player's stars have changed.
class IStarsHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnChange(int index) = 0;
};

} // namespace EventBusSystem
