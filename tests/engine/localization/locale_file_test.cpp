/*
 * Checks how locale files are read, one at a time and as a folder, including the ones the game
 * ships with. ParseLocaleFile turns a JSON text into a code, a display name and string tables, and
 * LoadLocaleFolder does this for a folder and drops files that are broken or repeat another.
 * LogCapture stands by to check that whatever is refused or left out is also logged.
 */
#include "engine/base/log.h"
#include "engine/localization/locale_file.h"
#include "engine/localization/localization_service.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using engine::LocaleStrings;
using engine::LogCapture;
using engine::LogLevel;

namespace {

const std::vector<std::string> monthKeys{"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// Keeps the order of the locales, so a test can compare the order of loading as well.
std::vector<std::string> Codes(const std::vector<LocaleStrings>& locales) {
    std::vector<std::string> codes;
    for (const auto& locale : locales) codes.push_back(locale.Identity.Code);
    return codes;
}

} // namespace

TEST(ShippedLocales, EveryFileParsesWithItsNameAndTwelveMonthNames) {
    LogCapture log;
    const auto locales = engine::LoadLocaleFolder(engine::LocalizationService::DefaultFolder());
    // Loading logs whatever it skips, so an empty log means that no shipped file was dropped.
    EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Texts());

    const std::vector<std::string> codes = Codes(locales);
    for (const std::string code : {"en", "ru", "de", "fr", "es", "pt", "uk"})
        EXPECT_NE(std::ranges::find(codes, code), codes.end()) << code;
    // A set, so two locales sharing a name leave it smaller than the list of locales.
    std::set<std::string> displayNames;
    for (const LocaleStrings& locale : locales) {
        const std::string& code = locale.Identity.Code;
        displayNames.insert(locale.Identity.DisplayName);
        const auto table = locale.Tables.find("GoogleTable");
        // The test stops if the table is missing, because the iterator is dereferenced below.
        ASSERT_NE(table, locale.Tables.end()) << code;
        std::set<std::string> names;
        for (const std::string& key : monthKeys) {
            const auto name = table->second.find(key);
            ASSERT_NE(name, table->second.end()) << code << " " << key;
            EXPECT_FALSE(name->second.empty()) << code << " " << key;
            names.insert(name->second);
        }
        EXPECT_EQ(names.size(), 12u) << code << ": every month has a name of its own";
        // The twelve months and nothing else: an extra or misspelt key would change the count.
        EXPECT_EQ(table->second.size(), 12u) << code;
    }
    EXPECT_EQ(displayNames.size(), locales.size());
}

TEST(LocaleFile, ReadsTheCodeTheNameAndTheTables) {
    const auto locale = engine::ParseLocaleFile(
        R"({"code":"uk","displayName":"Українська","tables":{"GoogleTable":{"March":"березень"},"Menu":{}}})",
        "uk.json");
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->Identity.Code, "uk");
    EXPECT_EQ(locale->Identity.DisplayName, "Українська");
    EXPECT_EQ(locale->Tables.at("GoogleTable").at("March"), "березень");
    // A table without entries is kept, not dropped.
    EXPECT_TRUE(locale->Tables.at("Menu").empty());
}

TEST(LocaleFile, RefusesAFileWithoutCodeOrNameAndSaysWhich) {
    // In turn: cut-off JSON, a list where an object belongs, no code, an empty name, a code that
    // is a number, and no text at all.
    for (const std::string text : {
             R"({"code":"de")",
             R"(["de"])",
             R"({"displayName":"Deutsch"})",
             R"({"code":"de","displayName":""})",
             R"({"code":7,"displayName":"Deutsch"})",
             "",
         }) {
        LogCapture log;
        EXPECT_FALSE(engine::ParseLocaleFile(text, "broken.json")) << text;
        // One error for each file, however much is wrong with it.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
        EXPECT_TRUE(log.Contains("broken.json")) << text;
    }
}

TEST(LocaleFile, LeavesOutEntriesThatAreNotText) {
    LogCapture log;
    const auto locale = engine::ParseLocaleFile(
        R"({"code":"de","displayName":"Deutsch","tables":{"GoogleTable":{"May":"Mai","June":6},"Menu":[]}})",
        "de.json");
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->Tables.at("GoogleTable"), (engine::StringTable{{"May", "Mai"}}));
    EXPECT_FALSE(locale->Tables.contains("Menu"));
    // One for June, whose value is a number, and one for Menu, which is a list. The rest of the
    // file is still used.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(LocaleFolder, LoadsTheJsonFilesInNameOrderAndSkipsBrokenAndRepeatedOnes) {
    TempFolder folder;
    // Written before a.json, so an order of creation could not pass for the order of names.
    WriteBytes(folder.Path() / "b.json", R"({"code":"en","displayName":"English"})");
    WriteBytes(folder.Path() / "a.json", R"({"code":"ru","displayName":"Русский"})");
    WriteBytes(folder.Path() / "c.json", R"({"code":"en","displayName":"English again"})");
    WriteBytes(folder.Path() / "d.json", R"({"code":"de","displayName":"Русский"})");
    WriteBytes(folder.Path() / "e.json", R"({"code":"fr",)");
    WriteBytes(folder.Path() / "f.txt", R"({"code":"es","displayName":"Español"})");
    WriteBytes(folder.Path() / "g.json", R"({"code":"uk","displayName":"Українська"})");
    LogCapture log;

    // c.json repeats the code "en" and d.json repeats the name of a.json; the file that comes
    // first by name wins. e.json is cut off, and f.txt is passed over without a log line because
    // it is not a .json file.
    EXPECT_EQ(Codes(engine::LoadLocaleFolder(folder.Path())), (std::vector<std::string>{"ru", "en", "uk"}));
    EXPECT_TRUE(log.Contains("c.json"));
    EXPECT_TRUE(log.Contains("d.json"));
    EXPECT_TRUE(log.Contains("e.json"));
    EXPECT_FALSE(log.Contains("f.txt"));
}

TEST(LocaleFolder, AMissingFolderGivesNoLocalesAndALogLine) {
    LogCapture log;
    // A missing folder is an empty result with one error, not an exception.
    EXPECT_TRUE(engine::LoadLocaleFolder("/nonexistent/locales").empty());
    EXPECT_TRUE(log.Contains("/nonexistent/locales"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}
