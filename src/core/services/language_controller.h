#pragma once

#include "core/modules/module_instance.h"
#include "core/services/i_language_handler.h"
#include "engine/services/locale.h"
#include "engine/time/date_time.h"
#include "event_bus/subscribes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LocalizationService;
}

// Chooses the localization service's locale at boot (the stored one, else the device's language),
// remembers the choice in the player data and names months in the chosen language. It works with the
// engine::LocalizationService registered with the world, and follows every ILanguageHandler event.
class LanguageController final : public VeltorCore::ModuleInstance<LanguageController>,
                                 public EventBusSystem::Subscribes<EventBusSystem::ILanguageHandler> {
  public:
    static constexpr std::string_view ClassName = "LanguageController";

    void Awake() override;
    void OnDestroy() override;

    // Selects the stored locale, or the one for the device's language.
    void LoadLocale();
    // Selects the locale, stores its display name in the player data and saves the player data.
    void ChangeLocale(const engine::Locale& locale);
    void OnSelect(const engine::Locale& locale) override;

    const std::optional<engine::Locale>& GetCurrentLocale() const { return currentLocale; }
    // The stored display name; absent before the first boot has chosen one.
    std::optional<std::string> GetCurrentLanguage() const;

    // The month's full name in the selected language.
    std::string GetLocalizedMonth(const engine::DateTime& dateTime) const;
    // Also the full name: no table of ours has short month names.
    std::string GetLocalizedMonthShort(const engine::DateTime& dateTime) const;

  protected:
    void Init() override;

  private:
    engine::LocalizationService* Service() const;
    static std::optional<engine::Locale> FirstWithCode(const std::vector<engine::Locale>& available,
                                                       std::string_view code);
    static std::optional<engine::Locale> LocaleForSystemLanguage(const engine::LocalizationService& service);

    std::optional<engine::Locale> currentLocale;
    std::map<std::string, engine::Locale> nameToLocale;
};
