/*
 * Checks how the language controller picks a locale at boot, switches it on request, names months
 * and stores the choice. Each test prepares the localization service, and sometimes a data file,
 * before it builds a LanguageBoot, because the choice is made while that object boots the modules.
 * A stored display name is tried first, then the device's language, then English, then the first
 * locale offered. Results are read from the controller, from the service and from the saved file,
 * while captured log lines show how often the data was saved.
 */
#include "core/data_service_world.h"
#include "core/services/data_storage.h"
#include "core/services/i_language_handler.h"
#include "core/services/language_controller.h"
#include "core/services/player_data_json.h"
#include "engine/base/log.h"
#include "engine/localization/localization_service.h"
#include "event_bus/event_bus.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The player data and the language controller, booted in the order the boot screen starts them.
struct LanguageBoot {
    // Adds both modules to the given world and keeps references to them, so the world must be
    // declared before this object and outlive it.
    explicit LanguageBoot(ServiceWorld& services)
        : storage(services.AddModule<DataStorage>(0)), controller(services.AddModule<LanguageController>(1)) {
        booted = services.Boot({&storage, &controller});
    }

    DataStorage& storage;
    LanguageController& controller;
    bool booted = false;
};

// The language stored in the file, as the next boot would read it.
std::optional<std::string> StoredLanguage(const ServiceWorld& services) {
    // Reads the written file and not the data in memory, so a choice that was never saved shows
    // up. Text that is not JSON makes parse throw, which fails the test.
    const auto file = nlohmann::json::parse(services.ReadDataFile());
    return PlayerDataFromJson(file).language;
}

// Counts whole log texts equal to this one, so a change to the message makes the count zero. The
// capture has to exist before the boot to include its save.
size_t Saves(const engine::LogCapture& log) {
    return static_cast<size_t>(std::ranges::count(log.Texts(), "[Data Storage] Saved"));
}

// Builds one locale from its code, its display name and its month names, which are keyed by the
// English month. Without months the table is there but empty.
engine::LocaleStrings Locale(std::string code, std::string name, engine::StringTable months = {}) {
    return {{std::move(code), std::move(name)}, {{"GoogleTable", std::move(months)}}};
}

} // namespace

TEST(LanguageChoice, AFirstBootTakesTheLocaleOfTheDevicesLanguageAndStoresItsName) {
    struct Case {
        std::vector<std::string> device;
        std::string code, name;
    };
    // The language part alone decides, whatever its case: "uk_UA.UTF-8" gives "uk" and "EN-gb"
    // gives "en". Italian is not among the shipped locales, so it ends at English.
    for (const auto& [device, code, name] : std::vector<Case>{
             {{"uk_UA.UTF-8"}, "uk", "Українська"},
             {{"ru"}, "ru", "Русский"},
             {{"de-AT"}, "de", "Deutsch"},
             {{"fr-CA"}, "fr", "Français"},
             {{"es-419"}, "es", "Español"},
             {{"pt-BR"}, "pt", "Português"},
             {{"EN-gb"}, "en", "English"},
             {{"it-IT"}, "en", "English"},
             {{"it", "de"}, "en", "English"}, // the device's language is the first it lists
             {{}, "en", "English"},
         }) {
        const std::string label = testing::PrintToString(device);
        engine::LogCapture log;
        ServiceWorld services;
        services.UseShippedLocales(device);
        LanguageBoot boot(services);

        ASSERT_TRUE(boot.booted) << label;
        // Stops this test here when no locale was chosen, since the next line dereferences it.
        ASSERT_TRUE(boot.controller.GetCurrentLocale()) << label;
        EXPECT_EQ(boot.controller.GetCurrentLocale()->Code, code) << label;
        EXPECT_EQ(services.localization->SelectedLocale()->Code, code) << label;
        EXPECT_EQ(boot.controller.GetCurrentLanguage(), name) << label;
        EXPECT_EQ(StoredLanguage(services), name) << label;
        EXPECT_EQ(Saves(log), 1u) << label;
    }
}

TEST(LanguageChoice, AStoredNameThatIsStillOfferedWinsOverTheDevice) {
    struct Case {
        std::optional<std::string> stored;
        std::string device, code;
    };
    // The stored text must equal a display name exactly. "deutsch" differs in case and "de" is a
    // code, so both are passed over and the device's "fr" and "pt" win.
    for (const auto& [stored, device, code] : std::vector<Case>{
             {"Deutsch", "uk", "de"},
             {"English", "ru", "en"},
             {"Українська", "it", "uk"},
             // Names that no locale has (any more) leave the choice to the device.
             {"Klingon", "uk", "uk"},
             {"deutsch", "fr", "fr"},
             {"de", "pt", "pt"},
             {std::nullopt, "ru", "ru"},
         }) {
        const std::string label = stored.value_or("(none)") + " on " + device;
        engine::LogCapture log;
        ServiceWorld services;
        PlayerData earlier;
        earlier.language = stored;
        // A value that has nothing to do with the language, to show that the rewrite at boot keeps
        // the rest of the player data.
        earlier.endlessMaxScore = 40;
        services.WriteDataFile(PlayerDataToText(earlier));
        services.UseShippedLocales({device});
        LanguageBoot boot(services);

        ASSERT_TRUE(boot.booted) << label;
        EXPECT_EQ(boot.controller.GetCurrentLocale()->Code, code) << label;
        // Holds for the fallback cases too: "Klingon" on a "uk" device is replaced in the file by
        // "Українська".
        EXPECT_EQ(StoredLanguage(services), boot.controller.GetCurrentLocale()->DisplayName) << label;
        // Every boot rewrites the file once, also when it restores the stored choice.
        EXPECT_EQ(Saves(log), 1u) << label;
        EXPECT_EQ(boot.storage.PlayerData.endlessMaxScore, 40) << label;
    }
}

TEST(LanguageChoice, ListsEveryOfferedLocaleInTheServicesOrder) {
    engine::LogCapture log;
    ServiceWorld services;
    services.UseShippedLocales({"en"});
    LanguageBoot boot(services);

    std::vector<std::string> added;
    for (const auto& text : log.Texts())
        if (text.starts_with("Adding the ")) added.push_back(text);
    // Compares the whole list, so a missing, repeated or reordered locale fails as well.
    EXPECT_EQ(added,
              (std::vector<std::string>{"Adding the Deutsch", "Adding the English", "Adding the Español",
                                        "Adding the Français", "Adding the Português", "Adding the Русский",
                                        "Adding the Українська"}));
}

TEST(LanguageChoice, ALanguageEventSwitchesTheLocaleAndSavesIt) {
    engine::LogCapture log;
    ServiceWorld services;
    services.UseShippedLocales({"en"});
    LanguageBoot boot(services);

    EventBusSystem::EventBus::RaiseEvent<EventBusSystem::ILanguageHandler>(
        [](EventBusSystem::ILanguageHandler& handler) {
            // The code decides which locale is selected. The name "French" sent with it matches no
            // shipped display name and must not reach the file.
            handler.OnSelect({"fr", "French"});
        });

    EXPECT_EQ(boot.controller.GetCurrentLocale()->Code, "fr");
    EXPECT_EQ(services.localization->SelectedLocale()->Code, "fr");
    // The name stored is the service's own, the one the next boot looks up.
    EXPECT_EQ(StoredLanguage(services), "Français");
    // One save from the boot and one from the event.
    EXPECT_EQ(Saves(log), 2u);
    EXPECT_EQ(boot.controller.GetLocalizedMonth({2026, 8, 15}), "août");
}

TEST(LanguageChoice, ALocaleThatIsNotOfferedChangesNothing) {
    engine::LogCapture log;
    ServiceWorld services;
    services.UseShippedLocales({"de"});
    LanguageBoot boot(services);

    // Calls the handler directly, without the event bus. An unknown code must leave both the
    // locale and the file as the boot set them.
    boot.controller.OnSelect({"xx", "Nowhere"});

    EXPECT_EQ(boot.controller.GetCurrentLocale()->Code, "de");
    EXPECT_EQ(StoredLanguage(services), "Deutsch");
    // The one save is the boot's, so the refused selection wrote nothing.
    EXPECT_EQ(Saves(log), 1u);
    EXPECT_TRUE(log.Contains("There is no locale \"xx\" to select"));
}

TEST(LanguageChoice, NamesTheMonthInTheSelectedLanguage) {
    struct Case {
        std::string device, march, december;
    };
    for (const auto& [device, march, december] : std::vector<Case>{
             {"en", "March", "December"},
             {"ru", "март", "декабрь"},
             {"uk", "березень", "грудень"},
             {"de", "März", "Dezember"},
             {"fr", "mars", "décembre"},
             {"es", "marzo", "diciembre"},
             {"pt", "março", "dezembro"},
         }) {
        ServiceWorld services;
        services.UseShippedLocales({device});
        LanguageBoot boot(services);

        EXPECT_EQ(boot.controller.GetLocalizedMonth({2026, 3, 1}), march) << device;
        // The last millisecond of the year still belongs to December, so the time of day must not
        // move the month.
        EXPECT_EQ(boot.controller.GetLocalizedMonth({2026, 12, 31, 23, 59, 59, 999}), december) << device;
        // The short form is the full name in each language, not an abbreviation.
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(boot.controller.GetLocalizedMonthShort({2026, month, 10}),
                      boot.controller.GetLocalizedMonth({2026, month, 10}))
                << device << " " << month;
    }
}

TEST(LanguageChoice, AMissingMonthFallsBackToEnglishThenToItsKey) {
    ServiceWorld services;
    // Russian has January only and English has January and March. January is therefore found in
    // Russian, March comes from English, and May, which neither has, is shown as its key.
    services.UseLocalization(std::make_unique<engine::LocalizationService>(
        std::vector{Locale("en", "English", {{"January", "Jan (en)"}, {"March", "Mar (en)"}}),
                    Locale("ru", "Русский", {{"January", "январь"}})},
        std::make_unique<FixedSystemLanguage>(std::vector<std::string>{"ru"})));
    LanguageBoot boot(services);

    EXPECT_EQ(boot.controller.GetLocalizedMonth({2026, 1, 1}), "январь");
    EXPECT_EQ(boot.controller.GetLocalizedMonth({2026, 3, 1}), "Mar (en)");
    EXPECT_EQ(boot.controller.GetLocalizedMonth({2026, 5, 1}), "May");
}

TEST(LanguageChoice, WithoutTheLocaleForTheDeviceTakesEnglishThenTheFirstOffered) {
    struct Case {
        std::vector<engine::LocaleStrings> offered;
        std::string code;
    };
    // The device asks for "uk", which neither list has. English wins in the first case although it
    // stands second; the second case has no English, so its first entry, "de", is taken.
    for (const auto& [offered, code] : std::vector<Case>{
             {{Locale("de", "Deutsch"), Locale("en", "English")}, "en"},
             {{Locale("de", "Deutsch"), Locale("fr", "Français")}, "de"},
         }) {
        engine::LogCapture log;
        ServiceWorld services;
        services.UseLocalization(std::make_unique<engine::LocalizationService>(
            offered, std::make_unique<FixedSystemLanguage>(std::vector<std::string>{"uk"})));
        LanguageBoot boot(services);

        ASSERT_TRUE(boot.booted) << code;
        EXPECT_EQ(boot.controller.GetCurrentLocale()->Code, code);
        EXPECT_TRUE(log.Contains("[Language] There is no locale \"uk\"")) << code;
    }
}

TEST(LanguageChoice, TheBootGoesOnWithNoLocaleToChoose) {
    // Two ways to have nothing to choose from: a service with an empty list, and no call to
    // UseLocalization at all. Both must end the same way.
    for (const bool registered : {true, false}) {
        engine::LogCapture log;
        ServiceWorld services;
        if (registered)
            services.UseLocalization(std::make_unique<engine::LocalizationService>(
                std::vector<engine::LocaleStrings>{},
                std::make_unique<FixedSystemLanguage>(std::vector<std::string>{"uk"})));
        LanguageBoot boot(services);

        EXPECT_TRUE(boot.booted) << registered;
        EXPECT_TRUE(LanguageController::Initialized()) << registered;
        EXPECT_FALSE(boot.controller.GetCurrentLocale()) << registered;
        EXPECT_EQ(boot.controller.GetCurrentLanguage(), std::nullopt) << registered;
        // With no locale there is no table to look in, so the month's key itself comes back.
        EXPECT_EQ(boot.controller.GetLocalizedMonth({2026, 3, 1}), "March") << registered;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << registered;
        // Nothing was chosen, so the save that otherwise comes with each boot is left out.
        EXPECT_EQ(Saves(log), 0u) << registered;
    }
}

TEST(LanguageChoice, ADestroyedControllerNoLongerHearsLanguageEvents) {
    engine::LogCapture log;
    ServiceWorld services;
    services.UseShippedLocales({"en"});
    LanguageBoot boot(services);
    // The frame stepped after this lets the destruction finish before the event is raised. The
    // checks below use only the service and the log, as the controller is gone by then.
    services.world.Destroy(boot.controller.GetGameObject());
    services.StepFrames(1);

    EventBusSystem::EventBus::RaiseEvent<EventBusSystem::ILanguageHandler>(
        [](EventBusSystem::ILanguageHandler& handler) {
            handler.OnSelect({"fr", "Français"});
        });

    EXPECT_EQ(services.localization->SelectedLocale()->Code, "en");
    // Still only the save from the boot; a handler left on the bus would have added a second.
    EXPECT_EQ(Saves(log), 1u);
}
