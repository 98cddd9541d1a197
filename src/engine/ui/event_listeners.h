#pragma once

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/scene/clone_map.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The actions a control runs when something happens to it (a click, a new value, the end of an edit).
// A listener bound to an object is skipped once that object is gone, and follows into a copy when the
// control is cloned together with that object, so a cloned list entry's button calls the cloned entry.
// Each call runs the stored listeners themselves, so a listener keeps what it holds in its captures.
template <class... Args>
class EventListeners {
  public:
    EventListeners() = default;
    // A copy (a cloned control's) owns copies of the listeners, to be remapped without touching these.
    EventListeners(const EventListeners& other) : entries(CopyOf(other.entries)) {}
    EventListeners& operator=(const EventListeners& other) {
        if (this != &other) entries = CopyOf(other.entries);
        return *this;
    }
    EventListeners(EventListeners&&) noexcept = default;
    EventListeners& operator=(EventListeners&&) noexcept = default;
    ~EventListeners() = default;

    void AddListener(std::function<void(Args...)> call) {
        entries.push_back(std::make_shared<Entry>(Entry{nullptr, nullptr, std::move(call)}));
    }

    template <class T>
    void AddListener(T& target, std::function<void(T&, Args...)> call) {
        auto bound = [call = std::move(call)](Object& object, Args... args) {
            if (auto* typed = dynamic_cast<T*>(&object)) call(*typed, args...);
        };
        entries.push_back(
            std::make_shared<Entry>(Entry{ObjectRef<Object>(target), std::move(bound), nullptr}));
    }

    template <class T>
    void AddListener(T& target, void (T::*method)(Args...)) {
        AddListener<T>(target, std::function<void(T&, Args...)>(
                                   [method](T& object, Args... args) { (object.*method)(args...); }));
    }

    void RemoveAllListeners() { entries.clear(); }
    size_t Count() const { return entries.size(); }

    // Runs every listener in the order added. A failing listener is logged and the others still run.
    // Listeners added or removed by a listener take effect from the next call: the running ones are held
    // here, so none is moved or freed while it runs.
    void Invoke(Args... args) const {
        const std::vector<std::shared_ptr<Entry>> running = entries;
        for (const auto& entry : running) {
            try {
                if (entry->free)
                    entry->free(args...);
                else if (Object* target = entry->target.Get())
                    entry->bound(*target, args...);
            } catch (const std::exception& error) {
                Log::Error("A UI listener failed: {}", error.what());
            }
        }
    }

    // Points the bound listeners at the copies of their objects.
    void OnCloned(const CloneMap& map) {
        for (const auto& entry : entries)
            if (entry->bound) entry->target = map.Remap(entry->target);
    }

  private:
    struct Entry {
        ObjectRef<Object> target;
        std::function<void(Object&, Args...)> bound;
        std::function<void(Args...)> free;
    };
    static std::vector<std::shared_ptr<Entry>> CopyOf(const std::vector<std::shared_ptr<Entry>>& from) {
        std::vector<std::shared_ptr<Entry>> copies;
        copies.reserve(from.size());
        for (const auto& entry : from) copies.push_back(std::make_shared<Entry>(*entry));
        return copies;
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

} // namespace engine
