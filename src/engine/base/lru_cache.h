#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// Values by key, bounded by their total weight (their count, when each weighs one, or their pixels): adding
// one past the budget first drops those used longest ago.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
  public:
    explicit LruCache(size_t budget) : budget(budget < 1 ? 1 : budget) {}

    // The value, now the most recently used; nullptr when absent.
    Value* Find(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->value;
    }

    // A value heavier than the whole budget is kept alone, until the next one comes.
    Value& Insert(const Key& key, Value value, size_t weight = 1) {
        if (const auto found = index.find(key); found != index.end()) {
            kept -= found->second->weight;
            entries.erase(found->second);
            index.erase(found);
        }
        while (!entries.empty() && kept + weight > budget) {
            kept -= entries.back().weight;
            index.erase(entries.back().key);
            entries.pop_back();
        }
        entries.push_front({key, std::move(value), weight});
        index.emplace(key, entries.begin());
        kept += weight;
        return entries.front().value;
    }

    size_t Size() const { return entries.size(); }
    size_t Weight() const { return kept; }
    void Clear() {
        index.clear();
        entries.clear();
        kept = 0;
    }

  private:
    struct Entry {
        Key key;
        Value value;
        size_t weight;
    };
    using Entries = std::list<Entry>;
    size_t budget;
    size_t kept = 0;
    Entries entries;
    std::unordered_map<Key, typename Entries::iterator, Hash> index;
};

} // namespace engine
