#pragma once

#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// Derive from this to implement handler interfaces: it inherits them and tells the bus about them in the
// order written, so the list the bus uses can never drift from what the class implements.
//   class ShadowRecolor : public engine::Component, public Subscribes<IColorHandler> { ... };
// Subscribes<> is a subscriber with no handler interfaces; subscribing it does nothing.
template <HandlerInterface... Handlers>
class Subscribes : public virtual IGlobalSubscriber, public Handlers... {
  protected:
    Subscribes() = default;

  private:
    std::vector<std::type_index> HandlerTypes() const final { return {std::type_index(typeid(Handlers))...}; }
};

} // namespace EventBusSystem
