/*
 * Turns SDL's locales into tags such as "en-US", or plain "en" without a country, in SDL's order;
 * the environment is asked only when that gives none.
 */
#include "engine/sdl/sdl_system_language.h"

#include "engine/localization/environment_system_language.h"

#include <SDL.h>

namespace engine {

std::vector<std::string> SdlSystemLanguage::PreferredLanguages() const {
    std::vector<std::string> languages;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* locale = locales; locale->language; ++locale) {
            std::string tag = locale->language;
            if (locale->country) tag += std::string("-") + locale->country;
            languages.push_back(std::move(tag));
        }
        // One call frees the whole list, strings included, so the tags are copied first.
        SDL_free(locales);
    }
    if (languages.empty()) return EnvironmentSystemLanguage().PreferredLanguages();
    return languages;
}

} // namespace engine
