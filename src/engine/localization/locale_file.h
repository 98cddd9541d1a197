#pragma once

#include "engine/localization/locale_strings.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A locale file is one JSON object:
//   {"code": "uk", "displayName": "Українська", "tables": {"GoogleTable": {"January": "січень", ...}}}
// A file without a code or a display name is refused; an entry that is not text is left out. Both are
// logged with `origin` (the file's name) so a broken file is easy to find.
std::optional<LocaleStrings> ParseLocaleFile(std::string_view text, std::string_view origin);

// Every *.json file of the folder, in file-name order. Files that cannot be read or parsed are logged
// and skipped, and so is a second file for a code or a display name already taken.
std::vector<LocaleStrings> LoadLocaleFolder(const std::filesystem::path& folder);

} // namespace engine
