#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// At most `capacity` values by key; adding one more drops the one used longest ago.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
  public:
    explicit LruCache(size_t capacity) : capacity(capacity < 1 ? 1 : capacity) {}

    // The value, now the most recently used; nullptr when absent.
    Value* Find(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->second;
    }

    Value& Insert(const Key& key, Value value) {
        if (const auto found = index.find(key); found != index.end()) {
            entries.erase(found->second);
            index.erase(found);
        }
        entries.emplace_front(key, std::move(value));
        index.emplace(key, entries.begin());
        if (entries.size() > capacity) {
            index.erase(entries.back().first);
            entries.pop_back();
        }
        return entries.front().second;
    }

    size_t Size() const { return entries.size(); }
    void Clear() {
        index.clear();
        entries.clear();
    }

  private:
    using Entries = std::list<std::pair<Key, Value>>;
    size_t capacity;
    Entries entries;
    std::unordered_map<Key, typename Entries::iterator, Hash> index;
};

} // namespace engine
