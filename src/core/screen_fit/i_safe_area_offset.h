#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// Room the banner takes at the screen edges, for the safe-area fitters.
class ISafeAreaOffset : public virtual IGlobalSubscriber {
  public:
    virtual void OnChange(float top, float bottom, float left, float right) = 0;
    virtual void OnUpdateOffset(bool isBannerActive) = 0;
};

} // namespace EventBusSystem
