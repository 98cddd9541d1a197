#pragma once

#include "event_bus/i_global_subscriber.h"

#include <typeindex>
#include <vector>

namespace EventBusSystem {

class EventBusHelper {
  public:
    EventBusHelper() = delete;

    // The handler interfaces of the subscriber's concrete class, in declared order; worked out once per
    // class and then served from the cache, the same list every time.
    static const std::vector<std::type_index>& GetSubscriberTypes(IGlobalSubscriber* globalSubscriber);
};

} // namespace EventBusSystem
