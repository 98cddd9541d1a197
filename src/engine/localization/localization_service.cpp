/*
 * Keeps a fixed list of locales and answers text lookups from the selected one, then from the
 * fallback code, then with the key itself. The selection starts empty and changes only through
 * SelectLocale, so until that succeeds the lookups begin at the fallback. The device's language
 * and region are read from the preferred tags at each call and do not touch the selection.
 */
#include "engine/localization/localization_service.h"

#include "engine/base/log.h"
#include "engine/localization/environment_system_language.h"
#include "engine/localization/language_tag.h"
#include "engine/localization/locale_file.h"

#include <algorithm>

namespace engine {

// The initialisers read the parameters, which hide the members of the same name and are moved from
// here.
LocalizationService::LocalizationService(std::vector<LocaleStrings> locales,
                                         std::unique_ptr<ISystemLanguage> systemLanguage)
    : locales(std::move(locales)),
      systemLanguage(systemLanguage ? std::move(systemLanguage)
                                    : std::make_unique<EnvironmentSystemLanguage>()) {}

std::unique_ptr<LocalizationService>
LocalizationService::FromFolder(const std::filesystem::path& folder,
                                std::unique_ptr<ISystemLanguage> systemLanguage) {
    return std::make_unique<LocalizationService>(LoadLocaleFolder(folder), std::move(systemLanguage));
}

std::filesystem::path LocalizationService::DefaultFolder() {
    return std::filesystem::path(DICTATION_ASSETS_DIR) / "locales";
}

std::vector<Locale> LocalizationService::AvailableLocales() const {
    std::vector<Locale> available;
    available.reserve(locales.size());
    for (const auto& locale : locales) available.push_back(locale.Identity);
    return available;
}

std::optional<Locale> LocalizationService::SelectedLocale() const {
    if (const LocaleStrings* locale = Selected()) return locale->Identity;
    return std::nullopt;
}

bool LocalizationService::SelectLocale(const Locale& locale) {
    const LocaleStrings* found = FindByCode(locale.Code);
    if (!found) {
        Log::Warning("There is no locale \"{}\" to select; \"{}\" stays", locale.Code,
                     Selected() ? Selected()->Identity.Code : "none");
        return false;
    }
    // FindByCode returns a pointer into the vector, so its distance from data() is the index: the
    // third locale gives 2.
    selectedIndex = static_cast<size_t>(found - locales.data());
    return true;
}

// Only a missing entry moves on to the next source; a text that is present but empty is returned
// as it is.
std::string LocalizationService::GetLocalizedString(std::string_view table, std::string_view key) const {
    if (const std::string* text = FindText(Selected(), table, key)) return *text;
    if (const std::string* text = FindText(FindByCode(FallbackCode), table, key)) return *text;
    return std::string(key);
}

std::string LocalizationService::SystemLanguage() const {
    for (const std::string& tag : systemLanguage->PreferredLanguages())
        if (std::string language = PrimaryLanguageSubtag(tag); !language.empty()) return language;
    return {};
}

// The first tag that names a language decides, even without a region: "uk" before "en_US" gives an
// empty region, not "US", so the region always belongs to the language SystemLanguage reports.
std::string LocalizationService::SystemRegion() const {
    for (const std::string& tag : systemLanguage->PreferredLanguages())
        if (!PrimaryLanguageSubtag(tag).empty()) return RegionSubtag(tag);
    return {};
}

const LocaleStrings* LocalizationService::Selected() const {
    return selectedIndex ? &locales[*selectedIndex] : nullptr;
}

// With two locales of the same code the first is found, and the second cannot be selected.
const LocaleStrings* LocalizationService::FindByCode(std::string_view code) const {
    const auto found = std::find_if(locales.begin(), locales.end(), [code](const LocaleStrings& locale) {
        return locale.Identity.Code == code;
    });
    return found == locales.end() ? nullptr : &*found;
}

// Accepts a null locale, so callers can pass Selected() or FindByCode() unchecked. The result
// points into the locale's own table.
const std::string* LocalizationService::FindText(const LocaleStrings* locale, std::string_view table,
                                                 std::string_view key) {
    if (!locale) return nullptr;
    const auto foundTable = locale->Tables.find(table);
    if (foundTable == locale->Tables.end()) return nullptr;
    const auto foundText = foundTable->second.find(key);
    return foundText == foundTable->second.end() ? nullptr : &foundText->second;
}

} // namespace engine
