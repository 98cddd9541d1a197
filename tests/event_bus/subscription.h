#pragma once

#include "event_bus/event_bus.h"

// Subscribes for one scope. The bus lives as long as the process, so every test leaves it as it found it.
class Subscription {
  public:
    explicit Subscription(EventBusSystem::IGlobalSubscriber* subscriber) : subscriber(subscriber) {
        EventBusSystem::EventBus::Subscribe(subscriber);
    }
    ~Subscription() { EventBusSystem::EventBus::Unsubscribe(subscriber); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

  private:
    EventBusSystem::IGlobalSubscriber* subscriber;
};
