#pragma once

#include <deque>
#include <fmt/format.h>
#include <map>
#include <stdexcept>
#include <string>

namespace VeltorCore {

template <class T>
concept Printable = fmt::is_formattable<T>::value;

// Values by priority, the lowest priority first; values of one priority leave in the order they came.
template <class TPriority, class TValue>
class PriorityQueue {
  public:
    void Enqueue(TPriority priority, TValue value) { data[priority].push_back(std::move(value)); }

    const TValue& Peek() const {
        ThrowIfEmpty();
        return data.begin()->second.front();
    }

    TValue Dequeue() {
        ThrowIfEmpty();
        const auto lowest = data.begin();
        TValue value = std::move(lowest->second.front());
        lowest->second.pop_front();
        lastDenqueuedKey = lowest->first;
        if (lowest->second.empty()) data.erase(lowest);
        return value;
    }

    // The priority of the value dequeued last; the default priority before the first.
    TPriority GetCurrentPriority() const { return lastDenqueuedKey; }

    // The number of distinct priorities held, not of values: above 0 exactly when something is queued.
    int Count() const { return static_cast<int>(data.size()); }

    // Each priority with its values, front first, for reading the queue in the log.
    std::string ToString() const requires Printable<TPriority> && Printable<TValue> {
        std::string text;
        for (const auto& [priority, queue] : data) {
            text += fmt::format("{}  : \n", priority);
            for (const auto& value : queue) text += fmt::format("      {}  \n", value);
            text += '\n';
        }
        return text;
    }

  private:
    void ThrowIfEmpty() const {
        if (data.empty()) throw std::out_of_range("The priority queue is empty");
    }

    TPriority lastDenqueuedKey{};
    // A priority is a key only while its queue holds a value.
    std::map<TPriority, std::deque<TValue>> data;
};

} // namespace VeltorCore
