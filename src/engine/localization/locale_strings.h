#pragma once

#include "engine/services/locale.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

// Texts of one string table by key.
using StringTable = std::map<std::string, std::string, std::less<>>;

// A language the localization service offers: which language it is, and its string tables by name.
struct LocaleStrings {
    Locale Identity;
    std::map<std::string, StringTable, std::less<>> Tables;
};

} // namespace engine
