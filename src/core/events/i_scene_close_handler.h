#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// The open screen is closing, or may or may not be closed.
class ISceneCloseHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnClose() = 0;
    virtual void OnSetIsCanClose(bool isCanClose) = 0;
};

} // namespace EventBusSystem
