#pragma once

#include "event_bus/i_global_subscriber.h"
#include "event_bus/subscribers_list.h"

#include <concepts>
#include <exception>
#include <functional>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace EventBusSystem {

// The process-wide publish/subscribe hub. The bus keeps raw pointers: a subscriber subscribes when its
// object is created and must unsubscribe before it is destroyed. Main thread only.
class EventBus {
  public:
    EventBus() = delete;

    // Registers the subscriber under each of its handler interfaces; twice subscribed is twice called.
    static void Subscribe(IGlobalSubscriber* subscriber);
    // Removes one registration under each of its handler interfaces; not subscribed is not an error.
    static void Unsubscribe(IGlobalSubscriber* subscriber);

    // Calls action on every subscriber of TSubscriber in subscription order. A handler that throws is
    // logged and the rest are still called. Subscribers added by a handler are first called next raise.
    template <HandlerInterface TSubscriber, std::invocable<TSubscriber&> Action>
    static void RaiseEvent(Action&& action) {
        auto& subscribers = Subscribers();
        const auto found = subscribers.find(std::type_index(typeid(TSubscriber)));
        if (found == subscribers.end()) return;
        SubscribersList<IGlobalSubscriber>& list = found->second;
        list.Executing = true;
        const size_t count = list.List.size();
        for (size_t i = 0; i < count && i < list.List.size(); ++i) {
            auto* handler = dynamic_cast<TSubscriber*>(list.List[i]);
            if (handler == nullptr) continue;
            try {
                std::invoke(action, *handler);
            } catch (const std::exception& error) {
                ReportHandlerError(typeid(TSubscriber), error.what());
            } catch (...) {
                ReportHandlerError(typeid(TSubscriber), "an exception that is not a std::exception");
            }
        }
        list.Executing = false;
        list.Cleanup();
    }

  private:
    using SubscriberMap = std::unordered_map<std::type_index, SubscribersList<IGlobalSubscriber>>;

    static SubscriberMap& Subscribers();
    static void ReportHandlerError(std::type_index handler, std::string_view description);
};

} // namespace EventBusSystem
