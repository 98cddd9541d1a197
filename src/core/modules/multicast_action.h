#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace VeltorCore {

// A callback with any number of listeners, called in the order they were added. A call works on the
// listeners of the moment it starts, so a listener may add or remove listeners, itself too, while it runs.
template <class... Args>
class MulticastAction {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    // The id removes the listener again; an empty listener is not added and gets id 0.
    ListenerId Add(Listener listener) {
        if (!listener) return 0;
        const ListenerId id = nextId++;
        listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void Remove(ListenerId id) {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { listeners.clear(); }
    bool HasListeners() const { return !listeners.empty(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& [id, listener] : snapshot) listener(args...);
    }

  private:
    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId nextId = 1;
};

} // namespace VeltorCore
