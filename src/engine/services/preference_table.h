#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The values of a preference store, shared by the file store and its in-memory double so both read alike.
// Each change reports whether it changed anything, so the file store writes only real changes.
class PreferenceTable {
  public:
    using Value = std::variant<int, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    PreferenceTable() = default;
    explicit PreferenceTable(Entries entries) : entries(std::move(entries)) {}

    int GetInt(std::string_view key, int fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    bool Has(std::string_view key) const { return entries.find(key) != entries.end(); }

    bool Set(std::string_view key, Value value);
    bool Erase(std::string_view key);
    bool Clear();

    const Entries& All() const { return entries; }

  private:
    Entries entries;
};

} // namespace engine
