/*
 * Checks how LocalizationService finds a text, selects a locale and derives language and region
 * from the device's tags, and how EnvironmentSystemLanguage gets such tags from environment
 * variables. The service takes its tags from an ISystemLanguage, which FixedSystemLanguage
 * replaces with a fixed list, so the results do not depend on the machine running the tests.
 */
#include "engine/base/log.h"
#include "engine/localization/environment_system_language.h"
#include "engine/localization/localization_service.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::Locale;
using engine::LocalizationService;

namespace {

// Returns the given tags unchanged and in order, so parsing them is left entirely to the service.
class FixedSystemLanguage final : public engine::ISystemLanguage {
  public:
    explicit FixedSystemLanguage(std::vector<std::string> tags) : tags(std::move(tags)) {}
    std::vector<std::string> PreferredLanguages() const override { return tags; }

  private:
    std::vector<std::string> tags;
};

std::unique_ptr<FixedSystemLanguage> Device(std::vector<std::string> tags) {
    return std::make_unique<FixedSystemLanguage>(std::move(tags));
}

// English has two menu texts, Russian one, and only Russian has a table of its own. The English texts
// differ from their keys, so a fallback to English cannot pass for a fallback to the key.
LocalizationService ThreeLocales() {
    // Each entry is a locale followed by its tables, and each table maps keys to texts. German is
    // offered but has no tables, so everything asked of it must fall back.
    return LocalizationService(
        {
            {{"en", "English"}, {{"Menu", {{"Play", "Play now"}, {"Quit", "Quit the game"}}}}},
            {{"ru", "Русский"}, {{"Menu", {{"Play", "Играть"}}}, {"Extra", {{"Only", "только"}}}}},
            {{"de", "Deutsch"}, {}},
        },
        Device({}));
}

} // namespace

TEST(Localization, ATextMissingFromTheSelectedLocaleComesFromEnglishThenIsItsKey) {
    struct Case {
        std::optional<std::string> selected;
        std::string table, key, text;
    };
    // The selected locale is asked first, then English, and the key itself is the last resort.
    // With Russian selected, "Quit" is found in English and "Help" nowhere. A key is looked up
    // only in the table named, so "Play" in an unknown table stays "Play", and with English
    // selected the Russian "Extra" text is not borrowed. Without a selection the search starts at
    // English.
    for (const auto& [selected, table, key, text] : std::vector<Case>{
             {"ru", "Menu", "Play", "Играть"},
             {"ru", "Menu", "Quit", "Quit the game"},
             {"ru", "Menu", "Help", "Help"},
             {"ru", "Extra", "Only", "только"},
             {"ru", "Nowhere", "Play", "Play"},
             {"de", "Menu", "Play", "Play now"},
             {"en", "Menu", "Play", "Play now"},
             {"en", "Extra", "Only", "Only"},
             {std::nullopt, "Menu", "Quit", "Quit the game"},
             {std::nullopt, "Menu", "Help", "Help"},
         }) {
        LocalizationService service = ThreeLocales();
        if (selected) {
            // The display name is left empty, as a locale is recognised by its code alone.
            ASSERT_TRUE(service.SelectLocale({*selected, ""}));
        }
        EXPECT_EQ(service.GetLocalizedString(table, key), text) << selected.value_or("none") << " " << key;
    }
}

TEST(Localization, WithoutEnglishAMissingTextIsItsKey) {
    // With no English to fall back on, a text missing from Russian goes straight to its key.
    LocalizationService service({{{"ru", "Русский"}, {{"Menu", {{"Play", "Играть"}}}}}}, Device({}));
    service.SelectLocale({"ru", ""});
    EXPECT_EQ(service.GetLocalizedString("Menu", "Play"), "Играть");
    EXPECT_EQ(service.GetLocalizedString("Menu", "Quit"), "Quit");
}

TEST(Localization, OffersItsLocalesInOrderAndSelectsOnlyThose) {
    // Must exist before the failed selection below, whose log message it has to catch.
    engine::LogCapture log;
    LocalizationService service = ThreeLocales();
    EXPECT_EQ(service.AvailableLocales(),
              (std::vector<Locale>{{"en", "English"}, {"ru", "Русский"}, {"de", "Deutsch"}}));
    EXPECT_FALSE(service.SelectedLocale());

    EXPECT_TRUE(service.SelectLocale({"ru", "whatever the caller calls it"}));
    // The name comes from the service's own list, not from the locale the caller passed in.
    EXPECT_EQ(service.SelectedLocale()->DisplayName, "Русский");
    EXPECT_FALSE(service.SelectLocale({"xx", "Nowhere"}));
    // A refused selection leaves the earlier one in force.
    EXPECT_EQ(service.SelectedLocale()->Code, "ru");
    EXPECT_TRUE(log.Contains("There is no locale \"xx\" to select; \"ru\" stays"));
}

TEST(Localization, TheSystemLanguageIsTheFirstPreferredTagThatNamesALanguage) {
    struct Case {
        std::vector<std::string> tags;
        std::string language;
    };
    // The language is the part before the first "-" or "_", in lower case: "EN_us" gives "en".
    // Empty and one-letter tags name no language and are passed over, so the sixth row reaches its
    // third tag and gives "de". With no usable tag the result is empty.
    for (const auto& [tags, language] : std::vector<Case>{
             {{"uk"}, "uk"},
             {{"pt-BR", "en"}, "pt"},
             {{"EN_us"}, "en"},
             {{"sr-Latn-RS"}, "sr"},
             {{"fil"}, "fil"},
             {{"", "C", "de_DE.UTF-8@euro"}, "de"},
             {{"x"}, ""},
             {{}, ""},
         }) {
        const LocalizationService service({}, Device(tags));
        EXPECT_EQ(service.SystemLanguage(), language) << testing::PrintToString(tags);
    }
}

TEST(Localization, TheSystemRegionIsTheCountryOfThatSameTag) {
    struct Case {
        std::vector<std::string> tags;
        std::string region;
    };
    // The region belongs to the tag that gave the language. "uk" has none, so the "US" of the next
    // tag is not borrowed. The script in "sr-Latn-RS" is skipped, an encoding or modifier is cut
    // off, and the numeric area in "es-419" does not count as a country.
    for (const auto& [tags, region] : std::vector<Case>{
             {{"en_US.UTF-8"}, "US"},
             {{"fr-ca"}, "CA"},
             {{"sr-Latn-RS"}, "RS"},
             {{"", "C", "de_DE@euro"}, "DE"},
             {{"uk", "en-US"}, ""},
             {{"es-419"}, ""},
             {{"C"}, ""},
             {{}, ""},
         }) {
        const LocalizationService service({}, Device(tags));
        EXPECT_EQ(service.SystemRegion(), region) << testing::PrintToString(tags);
    }
}

TEST(EnvironmentLanguage, ReadsTheLocaleVariablesAsGettextDoes) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        Environment environment;
        std::vector<std::string> tags;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty variable counts as unset.
    // The colon-separated LANGUAGE list goes ahead of that locale, with empty parts and repeats
    // dropped: "en:en_US::" with "en_US" gives two tags. LANGUAGE has no effect when no locale is
    // set.
    for (const auto& [environment, tags] : std::vector<Case>{
             {{{"LANG", "uk_UA.UTF-8"}}, {"uk_UA.UTF-8"}},
             {{{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, {"de", "fr", "en_US.UTF-8"}},
             {{{"LANGUAGE", "en:en_US::"}, {"LANG", "en_US"}}, {"en", "en_US"}},
             {{{"LANGUAGE", ""}, {"LANG", "fr_FR"}}, {"fr_FR"}},
             {{{"LC_ALL", "pt_BR"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "ru_RU"}}, {"pt_BR"}},
             {{{"LC_ALL", ""}, {"LC_MESSAGES", "es_ES"}, {"LANG", "ru_RU"}}, {"es_ES"}},
             // The "C" locale asks for untranslated text, LANGUAGE or not.
             {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "ru_RU"}}, {}},
             {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {}},
             {{{"LANGUAGE", "de"}}, {}},
             {{}, {}},
         }) {
        // The reader gets its variables through this function, so the process's real environment
        // is neither read nor changed. The map is held by reference and outlives the reader within
        // the loop body.
        const engine::EnvironmentSystemLanguage reader(
            [&variables = environment](const char* name) -> std::optional<std::string> {
                const auto found = variables.find(name);
                // Unset and set-but-empty stay different here, so treating them alike is up to the
                // reader.
                if (found == variables.end()) return std::nullopt;
                return found->second;
            });
        EXPECT_EQ(reader.PreferredLanguages(), tags) << testing::PrintToString(environment);
    }
}
