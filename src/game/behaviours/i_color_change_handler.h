#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// The theme colour index has changed; each swatch shows whether it is the chosen one.
class IColorChangeHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnColorChange(int newIndex) = 0;
};

} // namespace EventBusSystem
