#pragma once

#include <functional>
#include <utility>

namespace engine {

// One handler for one kind of news from the ad network, set by assignment. A raise calls a copy of the
// handler, so the handler may destroy the very ad that raised it.
template <class... Args>
class AdEvent {
  public:
    AdEvent& operator=(std::function<void(Args...)> value) {
        handler = std::move(value);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(handler); }

    void Raise(Args... args) const {
        if (!handler) return;
        const auto call = handler;
        call(std::forward<Args>(args)...);
    }

  private:
    std::function<void(Args...)> handler;
};

} // namespace engine
