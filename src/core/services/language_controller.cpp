/*
 * Picks a locale at boot and on each OnSelect event, and passes it to ChangeLocale, which selects
 * it in the service, then records and saves its display name. Init fills nameToLocale before
 * LoadLocale looks the stored name up there, and the player data must be loaded by then for that
 * name to be seen. The service is looked up afresh for each operation; without one, no locale is
 * chosen and months come back as their English keys.
 */
#include "core/services/language_controller.h"

#include "core/services/data_storage.h"
#include "engine/base/log.h"
#include "engine/localization/localization_service.h"
#include "event_bus/event_bus.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view monthTable = "GoogleTable";
// In calendar order, because GetLocalizedMonth uses the month's number less one as the index.
constexpr std::array<std::string_view, 12> monthKeys{"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// Device languages that get a locale of their own; every other one is shown in English.
constexpr std::array<std::string_view, 6> languagesWithOwnLocale{"de", "fr", "pt", "ru", "es", "uk"};
constexpr std::string_view defaultCode = "en";

} // namespace

void LanguageController::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
}

void LanguageController::OnDestroy() {
    EventBusSystem::EventBus::Unsubscribe(this);
}

void LanguageController::Init() {
    if (const engine::LocalizationService* service = Service()) {
        for (const engine::Locale& locale : service->AvailableLocales()) {
            engine::Log::Info("Adding the {}", locale.DisplayName);
            // If two locales share a display name, emplace keeps the first.
            nameToLocale.emplace(locale.DisplayName, locale);
        }
    }
    LoadLocale();
    // The boot waits for this module, so it finishes even when no locale could be chosen.
    MarkAsInitialized();
}

// A stored name that matches no listed locale is treated like an absent one, and the device's
// language decides.
void LanguageController::LoadLocale() {
    const engine::LocalizationService* service = Service();
    if (!service) {
        engine::Log::Error("[Language] No localization service is registered; texts show their keys");
        return;
    }
    const auto& stored = DataStorage::Instance().PlayerData.language;
    if (stored) {
        if (const auto found = nameToLocale.find(*stored); found != nameToLocale.end()) {
            ChangeLocale(found->second);
            return;
        }
    }
    // This choice is saved too, so later boots find it stored and no longer follow the device's
    // language while that locale is listed.
    if (const auto locale = LocaleForSystemLanguage(*service))
        ChangeLocale(*locale);
    else
        engine::Log::Error("[Language] No locale is available; texts show their keys");
}

void LanguageController::ChangeLocale(const engine::Locale& locale) {
    engine::LocalizationService* service = Service();
    // A refused selection leaves the current locale and the stored name as they were, and nothing
    // is saved.
    if (!service || !service->SelectLocale(locale)) return;
    // The service's own record, so the stored name is the one Init listed even if the caller's differs.
    currentLocale = service->SelectedLocale();
    DataStorage& storage = DataStorage::Instance();
    storage.PlayerData.language = currentLocale->DisplayName;
    storage.SaveData();
}

void LanguageController::OnSelect(const engine::Locale& locale) {
    ChangeLocale(locale);
}

// Read from the player data, not from currentLocale, so it can give a name even when no locale has
// been selected in this run.
std::optional<std::string> LanguageController::GetCurrentLanguage() const {
    return DataStorage::Instance().PlayerData.language;
}

std::string LanguageController::GetLocalizedMonth(const engine::DateTime& dateTime) const {
    // Keeps the index below within the table: month 3 reads entry 2, "March", while 0 or 13 gives
    // empty text.
    if (dateTime.Month < 1 || dateTime.Month > 12) {
        engine::Log::Error("[Language] There is no month {}", dateTime.Month);
        return {};
    }
    const std::string_view key = monthKeys[static_cast<size_t>(dateTime.Month - 1)];
    if (const engine::LocalizationService* service = Service())
        return service->GetLocalizedString(monthTable, key);
    return std::string(key);
}

std::string LanguageController::GetLocalizedMonthShort(const engine::DateTime& dateTime) const {
    return GetLocalizedMonth(dateTime);
}

engine::LocalizationService* LanguageController::Service() const {
    return GetWorld().GetSystem<engine::LocalizationService>();
}

// Codes must match exactly, so "pt" does not find "pt-BR"; among equal codes the first listed
// wins.
std::optional<engine::Locale> LanguageController::FirstWithCode(const std::vector<engine::Locale>& available,
                                                                std::string_view code) {
    for (const engine::Locale& locale : available)
        if (locale.Code == code) return locale;
    return std::nullopt;
}

// A device set to "it" asks for "en", as that language is not in the list above. One set to "uk"
// asks for "uk", then "en", then the first available locale; the result is empty only when there
// are none.
std::optional<engine::Locale>
LanguageController::LocaleForSystemLanguage(const engine::LocalizationService& service) {
    const std::vector<engine::Locale> available = service.AvailableLocales();
    const std::string language = service.SystemLanguage();
    const bool ownLocale = std::find(languagesWithOwnLocale.begin(), languagesWithOwnLocale.end(),
                                     language) != languagesWithOwnLocale.end();
    // The view may point into the local string, which must outlive the searches and the warning
    // below.
    const std::string_view code = ownLocale ? std::string_view(language) : defaultCode;
    if (auto locale = FirstWithCode(available, code)) return locale;
    // Without the locale that language should have, English, and failing that whatever there is.
    engine::Log::Warning("[Language] There is no locale \"{}\"; choosing another", code);
    if (auto locale = FirstWithCode(available, defaultCode)) return locale;
    if (available.empty()) return std::nullopt;
    return available.front();
}
