/*
 * Reads locale files from disk into identities with their string tables. LoadLocaleFolder lists
 * and sorts the files, reads one after another and hands the text to ParseLocaleFile, which checks
 * the identity first and then collects the tables. A fault costs as little as possible: a bad
 * entry or table is dropped alone, a bad file is skipped, and a folder that cannot be listed gives
 * an empty result. Problems found in a file's contents go to the log under its name.
 */
#include "engine/localization/locale_file.h"

#include "engine/base/log.h"
#include "engine/services/json_text.h"
#include "engine/services/whole_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

namespace {

// Treats a missing member, one of another type and an empty string alike, so the caller has one
// case to handle. The type is tested before get_ref, which throws on a value that is not a string.
std::optional<std::string> NonEmptyText(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

StringTable ParseTable(const nlohmann::json& entries, std::string_view tableName, std::string_view origin) {
    StringTable table;
    for (const auto& [key, value] : entries.items()) {
        if (value.is_string())
            table.emplace(key, value.get<std::string>());
        else
            Log::Warning("Locale file {}: entry \"{}\" of table \"{}\" is not text and is left out", origin,
                         ClippedForLog(key), ClippedForLog(tableName));
    }
    return table;
}

// Either match is enough: after a file with code "uk" and name "Ukrainian", a file with code
// "uk-UA" and the same name is refused too.
bool Taken(const std::vector<LocaleStrings>& locales, const Locale& locale) {
    return std::any_of(locales.begin(), locales.end(), [&](const LocaleStrings& other) {
        return other.Identity.Code == locale.Code || other.Identity.DisplayName == locale.DisplayName;
    });
}

} // namespace

std::optional<LocaleStrings> ParseLocaleFile(std::string_view text, std::string_view origin) {
    nlohmann::json root;
    try {
        root = ReadJson(text);
    } catch (const JsonReadError& error) {
        Log::Error("Locale file {} cannot be read ({}) and is skipped", origin, ClippedForLog(error.what()));
        return std::nullopt;
    }
    if (!root.is_object()) {
        Log::Error("Locale file {} is not a JSON object and is skipped", origin);
        return std::nullopt;
    }
    LocaleStrings locale;
    const auto code = NonEmptyText(root, "code");
    const auto displayName = NonEmptyText(root, "displayName");
    if (!code || !displayName) {
        Log::Error("Locale file {} has no \"code\" or no \"displayName\" and is skipped", origin);
        return std::nullopt;
    }
    locale.Identity = {*code, *displayName};

    // A file without "tables" is accepted silently, and one where it is not an object is accepted
    // with a warning. Both give a locale that can be offered but has no texts.
    const auto tables = root.find("tables");
    if (tables != root.end() && tables->is_object()) {
        for (const auto& [name, entries] : tables->items()) {
            if (entries.is_object())
                locale.Tables.emplace(name, ParseTable(entries, name, origin));
            else
                Log::Warning("Locale file {}: table \"{}\" is not an object and is left out", origin,
                             ClippedForLog(name));
        }
    } else if (tables != root.end()) {
        Log::Warning("Locale file {}: \"tables\" is not an object; the locale has no texts", origin);
    }
    return locale;
}

std::vector<LocaleStrings> LoadLocaleFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code forms report a failure through `error` instead of throwing. A failed step
    // also ends the loop, so the check after it tells a broken listing from a finished one, and
    // the paths gathered until then are dropped.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().extension() == ".json") files.push_back(entry->path());
    if (error) {
        Log::Error("Cannot list the locale folder {}: {}", folder.string(), error.message());
        return {};
    }
    // Directory order is unspecified. Sorting fixes the order of the result and also which of two
    // clashing files wins: "a.json" is kept over "b.json".
    std::sort(files.begin(), files.end());

    std::vector<LocaleStrings> locales;
    for (const auto& file : files) {
        const std::string origin = file.filename().string();
        std::optional<std::string> text;
        try {
            text = ReadWholeFile(file);
        } catch (const std::system_error& failure) {
            Log::Error("Locale file {} cannot be read and is skipped: {}", origin, failure.what());
            continue;
        }
        if (!text) continue;
        auto locale = ParseLocaleFile(*text, origin);
        if (!locale) continue;
        // Checked after parsing, against accepted locales alone, so a file that was skipped does
        // not reserve its code or name.
        if (Taken(locales, locale->Identity)) {
            Log::Warning("Locale file {} repeats the code \"{}\" or the name \"{}\" and is skipped", origin,
                         ClippedForLog(locale->Identity.Code), ClippedForLog(locale->Identity.DisplayName));
            continue;
        }
        locales.push_back(std::move(*locale));
    }
    return locales;
}

} // namespace engine
