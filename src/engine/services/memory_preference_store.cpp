/*
 * Forwards preference calls to a PreferenceTable held in memory, so kinds and fallbacks follow the
 * same rules as in the file store.
 */
#include "engine/services/memory_preference_store.h"

namespace engine {

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const {
    return table.GetInt(key, fallback);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    // The changed-or-not result is dropped here and in the deletes below, as there is no file
    // write that depends on it.
    table.Set(key, value);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return table.GetString(key, fallback);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string value) {
    table.Set(key, std::move(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return table.Has(key);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    table.Erase(key);
}

void MemoryPreferenceStore::DeleteAll() {
    table.Clear();
}

} // namespace engine
