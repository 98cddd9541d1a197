#include "engine/localization/language_tag.h"

#include <algorithm>

namespace engine {

std::string PrimaryLanguageSubtag(std::string_view tag) {
    const std::string_view language = tag.substr(0, tag.find_first_of("-_.@"));
    // ISO 639 codes are two or three letters; anything else ("C", "POSIX") is no language at all.
    const bool isCode = language.size() >= 2 && language.size() <= 3 &&
                        std::all_of(language.begin(), language.end(),
                                    [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    if (!isCode) return {};
    std::string lower(language);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace engine
