#pragma once

#include "engine/math/color.h"
#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// The theme colour has changed; the shared materials and shadows repaint with it.
class IColorHandler : public virtual IGlobalSubscriber {
  public:
    virtual void ChangeColor(engine::Color newColor) = 0;
};

} // namespace EventBusSystem
