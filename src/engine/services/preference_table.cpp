/*
 * Looks up, changes and removes typed values in one map, where the changing calls answer whether
 * the content is now different.
 */
#include "engine/services/preference_table.h"

namespace engine {

int PreferenceTable::GetInt(std::string_view key, int fallback) const {
    const auto found = entries.find(key);
    // get_if gives null when the entry holds the other kind, so a stored text "5" read as an int
    // gives the fallback and is not converted.
    const int* value = found == entries.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string PreferenceTable::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = entries.find(key);
    const std::string* value = found == entries.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool PreferenceTable::Set(std::string_view key, Value value) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
        return true;
    }
    // Variants are equal only when both kind and value match, so putting the text "5" over the
    // number 5 counts as a change.
    if (found->second == value) return false;
    found->second = std::move(value);
    return true;
}

bool PreferenceTable::Erase(std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
}

bool PreferenceTable::Clear() {
    if (entries.empty()) return false;
    entries.clear();
    return true;
}

} // namespace engine
