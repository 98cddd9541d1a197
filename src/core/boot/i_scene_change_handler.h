#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// A new screen has been asked for; it has not started yet.
class ISceneChangeHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnSceneChange() = 0;
};

} // namespace EventBusSystem
