#pragma once

#include "engine/services/i_preference_store.h"
#include "engine/services/preference_table.h"

#include <cstddef>
#include <filesystem>

namespace engine {

// The preference store on disk: one compact JSON object of integers and strings. Every change is written
// through at once, so nothing waits for a later frame or a clean exit. A damaged file is moved aside as
// "<name>.damaged-<YYYYMMDD-HHMMSS>" and the store starts empty. Main thread only.
class FilePreferenceStore : public IPreferenceStore {
  public:
    static constexpr std::string_view FileName = "preferences.json";
    // The most a save writes, far above what the game stores (a few kilobytes) and far below the limit of
    // what a start reads, so every file written reads back. A save past it is refused and the file kept.
    static constexpr size_t LargestFile = 1024 * 1024;

    explicit FilePreferenceStore(std::filesystem::path file);
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    void SetString(std::string_view key, std::string value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    // The file's text as the entries it holds; throws (std::exception) when the text is not a preference
    // file: not JSON, nested too deep, or a value that is neither text nor a whole number within int.
    static PreferenceTable::Entries ParseText(std::string_view text);
    // The text Save writes for the entries.
    static std::string Text(const PreferenceTable& table);

  private:
    void WriteIfChanged(bool changed);

    std::filesystem::path file;
    PreferenceTable table;
    // A failed write is retried with the next change or Save, so the disk catches up with memory.
    bool unsaved = false;
    // Off when a damaged file could not be moved aside: overwriting it would lose the player's only copy.
    bool writable = true;
    // On while the preferences are too large to save, so the refusal is logged once.
    bool overBudget = false;
};

} // namespace engine
