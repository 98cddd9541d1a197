#pragma once

#include <string>
#include <string_view>

namespace engine {

// The language of a tag in lower case: "pt" for "pt-BR", "pt_BR.UTF-8" or "PT". Empty when the tag names
// no language, as "C", "POSIX" and "" do.
std::string PrimaryLanguageSubtag(std::string_view tag);

// The country of a tag in upper case: "US" for "en-US", "en_us.UTF-8" or "sr-Latn-US". Empty when the tag
// names no language or no two-letter country.
std::string RegionSubtag(std::string_view tag);

} // namespace engine
