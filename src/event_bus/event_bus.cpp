#include "event_bus/event_bus.h"

#include "engine/base/log.h"
#include "event_bus/event_bus_helper.h"

#ifndef __EMSCRIPTEN__
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#endif

namespace EventBusSystem {

namespace {

std::string ReadableName(std::type_index type) {
#ifdef __EMSCRIPTEN__
    // The demangler would add 48 kB to every first visit of the page for this one log line.
    return type.name();
#else
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
#endif
}

} // namespace

// Growing an unordered_map leaves references to its lists valid, so a handler may subscribe to a
// new interface while RaiseEvent holds a list.
EventBus::SubscriberMap& EventBus::Subscribers() {
    // Made on first use and never freed: the lists live as long as the process, also when empty.
    static auto* s_Subscribers = new SubscriberMap();
    return *s_Subscribers;
}

void EventBus::Subscribe(IGlobalSubscriber* subscriber) {
    if (subscriber == nullptr) return;
    for (const std::type_index& handler : EventBusHelper::GetSubscriberTypes(subscriber))
        Subscribers()[handler].Add(subscriber);
}

void EventBus::Unsubscribe(IGlobalSubscriber* subscriber) {
    if (subscriber == nullptr) return;
    auto& subscribers = Subscribers();
    for (const std::type_index& handler : EventBusHelper::GetSubscriberTypes(subscriber)) {
        const auto found = subscribers.find(handler);
        if (found != subscribers.end()) found->second.Remove(subscriber);
    }
}

void EventBus::ReportHandlerError(std::type_index handler, std::string_view description) {
    engine::Log::Error("Event bus: a {} handler failed: {}", ReadableName(handler), description);
}

} // namespace EventBusSystem
