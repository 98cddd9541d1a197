/*
 * Keeps preferences in a table in memory and mirrors them to one JSON file. The constructor fills
 * the table from the file, and the getters read only the table. The setters and deletes change the
 * table first, then pass on whether anything changed, and Save rewrites the whole file. A save
 * that fails keeps the change in memory and marks it unsaved, so a later call tries again.
 */
#include "engine/services/file_preference_store.h"

#include "engine/base/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/json_text.h"
#include "engine/services/stored_file.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

// The unsigned case comes first because the library counts unsigned numbers as integers too:
// 18446744073709551615 read as long long would wrap to -1 and pass. 2147483648 and 3.0 both give
// nullopt.
std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number <= INT_MAX) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    return std::nullopt;
}

} // namespace

// Only an object of integers (within int) and strings is a preference file; anything else is damage.
PreferenceTable::Entries FilePreferenceStore::ParseText(std::string_view bytes) {
    const nlohmann::json document = ReadJson(bytes);
    if (!document.is_object()) throw std::runtime_error("the file does not hold a JSON object");
    PreferenceTable::Entries entries;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            entries.emplace(key, value.get<std::string>());
        } else if (const std::optional<int> number = AsInt(value)) {
            entries.emplace(key, *number);
        } else {
            // One bad value rejects the whole document, and the entries gathered so far go with
            // it.
            throw std::runtime_error("the value of \"" + ClippedForLog(key) +
                                     "\" is neither a string nor a whole number in range");
        }
    }
    return entries;
}

std::string FilePreferenceStore::Text(const PreferenceTable& table) {
    // Starting from an explicit object makes an empty table "{}"; a default document would be
    // null, which ParseText refuses.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : table.All())
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    return CompactJsonText(document);
}

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : file(std::move(file)) {
    static constexpr StoredFileWords words{
        .Subject = "Preference file",
        .StartFresh = "started with empty preferences",
        .LeaveAlone = "starting with empty preferences that will not be saved, so the file stays as it is"};
    // ParseText throws before the assignment, so a file it refuses leaves the table untouched.
    const StoredFileRead read = ReadStoredFile(
        this->file, words, [this](const std::string& text) { table = PreferenceTable(ParseText(text)); });
    writable = read != StoredFileRead::LeftAlone;
}

// An earlier failed save is retried here even when this call changed nothing, such as setting a
// value it already has.
void FilePreferenceStore::WriteIfChanged(bool changed) {
    if (changed || unsaved) Save();
}

void FilePreferenceStore::Save() {
    // A file that was left alone at load is never written; changes then live in memory only.
    if (!writable) return;
    const std::string text = Text(table);
    if (text.size() > LargestFile) {
        // Logged once until the preferences fit again, however many changes come meanwhile.
        if (!overBudget)
            Log::Error(
                "Could not save preferences to {}: they would take {} bytes, more than the {} a preference "
                "file may hold; the file keeps what was saved last, and changes from now on last only "
                "until the game closes",
                file.string(), text.size(), LargestFile);
        overBudget = true;
        unsaved = true;
        return;
    }
    // Cleared before the write, so growing past the limit again is logged again.
    overBudget = false;
    try {
        WriteFileAtomically(file, text);
        unsaved = false;
    } catch (const std::exception& error) {
        // The error stops here, so callers of the setters see no exception and the table keeps the
        // new value.
        unsaved = true;
        Log::Error("Could not save preferences to {}: {}", file.string(), error.what());
    }
}

int FilePreferenceStore::GetInt(std::string_view key, int fallback) const {
    return table.GetInt(key, fallback);
}

void FilePreferenceStore::SetInt(std::string_view key, int value) {
    WriteIfChanged(table.Set(key, value));
}

std::string FilePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return table.GetString(key, fallback);
}

void FilePreferenceStore::SetString(std::string_view key, std::string value) {
    WriteIfChanged(table.Set(key, std::move(value)));
}

bool FilePreferenceStore::HasKey(std::string_view key) const {
    return table.Has(key);
}

void FilePreferenceStore::DeleteKey(std::string_view key) {
    WriteIfChanged(table.Erase(key));
}

void FilePreferenceStore::DeleteAll() {
    WriteIfChanged(table.Clear());
}

} // namespace engine
