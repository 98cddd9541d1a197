#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// Player input is blocked or unblocked.
class IInputBlockHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnToggle(bool isBlocking) = 0;
};

} // namespace EventBusSystem
