#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// Parts of the interface should hide or show again.
class IHideHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnHide(bool isHide) = 0;
};

} // namespace EventBusSystem
