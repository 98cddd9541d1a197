#pragma once

#include "engine/localization/i_system_language.h"
#include "engine/localization/locale_strings.h"
#include "engine/services/locale.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The languages the game can be shown in, the one selected, and their string tables. A text missing
// from the selected locale comes from English, and a text missing there too is shown as its key, so a
// gap in a translation never leaves a label blank.
//
// The app registers one with its world (world.Register<LocalizationService>(service)).
class LocalizationService {
  public:
    static constexpr std::string_view FallbackCode = "en";

    // With no system language given, the device's language comes from the locale variables.
    explicit LocalizationService(std::vector<LocaleStrings> locales,
                                 std::unique_ptr<ISystemLanguage> systemLanguage = nullptr);

    // The locales of assets/locales/*.json (or another folder), in file-name order.
    static std::unique_ptr<LocalizationService>
    FromFolder(const std::filesystem::path& folder,
               std::unique_ptr<ISystemLanguage> systemLanguage = nullptr);
    static std::filesystem::path DefaultFolder();

    // Every locale the service offers, in its order.
    std::vector<Locale> AvailableLocales() const;
    std::optional<Locale> SelectedLocale() const;
    // Selects the offered locale with the code of `locale`; a locale the service does not offer is logged
    // and leaves the selection as it was.
    bool SelectLocale(const Locale& locale);

    std::string GetLocalizedString(std::string_view table, std::string_view key) const;

    // The language of the device's most preferred language tag that names one ("uk"), or empty.
    std::string SystemLanguage() const;
    // The country of the same tag ("US" for "en_US"), or empty where it names none.
    std::string SystemRegion() const;

  private:
    const LocaleStrings* FindByCode(std::string_view code) const;
    static const std::string* FindText(const LocaleStrings* locale, std::string_view table,
                                       std::string_view key);

    const LocaleStrings* Selected() const;

    std::vector<LocaleStrings> locales;
    std::unique_ptr<ISystemLanguage> systemLanguage;
    // An index, so that the service can move without a dangling selection.
    std::optional<size_t> selectedIndex;
};

} // namespace engine
