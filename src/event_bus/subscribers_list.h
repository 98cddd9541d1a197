#pragma once

#include <algorithm>
#include <vector>

namespace EventBusSystem {

// The subscribers of one handler interface in the order they subscribed. While a raise walks the list a
// removal only blanks its slot, so the walk's positions stay put; the blanks go once the walk is over.
template <class TSubscriber>
class SubscribersList {
    bool m_NeedsCleanUp = false;

  public:
    bool Executing = false;
    std::vector<TSubscriber*> List;

    void Add(TSubscriber* subscriber) { List.push_back(subscriber); }

    void Remove(TSubscriber* subscriber) {
        const auto found = std::find(List.begin(), List.end(), subscriber);
        if (found == List.end()) return;
        if (Executing) {
            *found = nullptr;
            m_NeedsCleanUp = true;
        } else {
            List.erase(found);
        }
    }

    void Cleanup() {
        if (!m_NeedsCleanUp) return;
        std::erase(List, nullptr);
        m_NeedsCleanUp = false;
    }
};

} // namespace EventBusSystem
