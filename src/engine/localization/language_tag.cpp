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

std::string RegionSubtag(std::string_view tag) {
    if (PrimaryLanguageSubtag(tag).empty()) return {};
    std::string_view rest = tag.substr(0, tag.find_first_of(".@"));
    // After the language, a script of four letters may come before the country.
    for (size_t start = rest.find_first_of("-_"); start != std::string_view::npos;
         start = rest.find_first_of("-_", start + 1)) {
        const std::string_view part = rest.substr(start + 1, rest.find_first_of("-_", start + 1) - start - 1);
        if (part.size() == 2 && std::all_of(part.begin(), part.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            })) {
            std::string upper(part);
            for (char& c : upper)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            return upper;
        }
    }
    return {};
}

} // namespace engine
