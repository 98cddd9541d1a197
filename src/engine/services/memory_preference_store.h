#pragma once

#include "engine/services/i_preference_store.h"
#include "engine/services/preference_table.h"

namespace engine {

// The preference store of tests: the same reads and writes as the file store, nothing on disk.
class MemoryPreferenceStore : public IPreferenceStore {
  public:
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    void SetString(std::string_view key, std::string value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

  private:
    PreferenceTable table;
};

} // namespace engine
