/*
 * Works out which languages the process was started with and lists them as tags, most preferred
 * first. PreferredLanguages settles the locale before anything else, because a locale that names
 * no language ends the search with an empty list. Otherwise the entries of LANGUAGE come first and
 * the locale last, with repeats dropped on the way.
 */
#include "engine/localization/environment_system_language.h"

#include "engine/localization/language_tag.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {

namespace {

void AddOnce(std::vector<std::string>& tags, std::string_view tag) {
    if (tag.empty() || std::find(tags.begin(), tags.end(), tag) != tags.end()) return;
    tags.emplace_back(tag);
}

} // namespace

EnvironmentSystemLanguage::EnvironmentSystemLanguage(Lookup lookup) : lookup(std::move(lookup)) {}

std::optional<std::string> EnvironmentSystemLanguage::ReadEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::vector<std::string> EnvironmentSystemLanguage::PreferredLanguages() const {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty value counts as unset: LC_ALL="" with LANG="uk_UA.UTF-8" still gives
        // "uk_UA.UTF-8".
        if (auto value = lookup(name); value && !value->empty()) {
            locale = std::move(*value);
            break;
        }
    }
    // A program run in the "C" locale asked for untranslated text, whatever LANGUAGE says.
    if (PrimaryLanguageSubtag(locale).empty()) return {};

    std::vector<std::string> tags;
    if (const auto list = lookup("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            AddOnce(tags, rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    // Repeats are compared as whole text, so LANGUAGE="uk:en" with the locale "en_US.UTF-8" gives
    // "uk", "en", "en_US.UTF-8".
    AddOnce(tags, locale);
    return tags;
}

} // namespace engine
