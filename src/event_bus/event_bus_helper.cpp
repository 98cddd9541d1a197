#include "event_bus/event_bus_helper.h"

#include <unordered_map>

namespace EventBusSystem {

const std::vector<std::type_index>& EventBusHelper::GetSubscriberTypes(IGlobalSubscriber* globalSubscriber) {
    // Made on first use and never freed, so a subscriber leaving during shutdown still finds it.
    static auto* s_CashedSubscriberTypes =
        new std::unordered_map<std::type_index, std::vector<std::type_index>>();
    const std::type_index concreteClass(typeid(*globalSubscriber));
    auto found = s_CashedSubscriberTypes->find(concreteClass);
    if (found == s_CashedSubscriberTypes->end())
        found = s_CashedSubscriberTypes->emplace(concreteClass, globalSubscriber->HandlerTypes()).first;
    return found->second;
}

} // namespace EventBusSystem
