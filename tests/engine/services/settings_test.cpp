/*
 * Checks how settings are read from JSON: by path with Load, from text with Parse, and for a world
 * with Of. Most cases flatten the whole result with Describe and compare it with the defaults or
 * with an expected object, so a value changed by accident fails as surely as a wrong one. Cases
 * that check logging create a LogCapture before the read and match the lines, which begin with the
 * path or the label given to Parse.
 */
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/settings.h"
#include "engine/services/temp_folder.h"
#include "engine/time/clock.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every value as one line, so a whole set of settings compares at once.
std::string Describe(const engine::Settings& settings) {
    // A setting added to the struct must be added to this line too, or the comparisons below will
    // not notice when it differs.
    const auto& test = settings.TestAds;
    return fmt::format(
        "{} {} {} ads:{} fill:{} delay:{} rewarded:{} data:{} form:{} store:{} privacy:{} app:{}",
        settings.BannerAdUnitId, settings.InterstitialAdUnitId, settings.RewardedAdUnitId,
        settings.IsCanShowAds, test.FillRate, test.LoadDelaySeconds, test.RewardedSeconds,
        test.ImpressionData, settings.WebFormAddress, settings.StorePage, settings.PrivacyPolicyPage,
        settings.WebAppAddress);
}

// Taken from a default-constructed object, so the cases need no edit when a default changes.
const std::string defaults = Describe(engine::Settings{});

} // namespace

TEST(Settings, TheShippedFileIsReadWithoutAComplaint) {
    engine::LogCapture log;
    const engine::Settings settings = engine::Settings::Load(engine::Settings::DefaultPath());
    // Warnings and errors are summed so that either kind fails the case, and the captured lines
    // are printed to show which.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u)
        << fmt::format("{}", fmt::join(log.Texts(), "\n"));
    EXPECT_FALSE(settings.BannerAdUnitId.empty());
    for (const std::string& address : {settings.StorePage, settings.PrivacyPolicyPage})
        EXPECT_TRUE(address.starts_with("https://")) << address;
    // No picture is posted anywhere until a release names the real form; until then they wait in the outbox.
    EXPECT_EQ(settings.WebFormAddress, "");
    // Shared pictures carry the bare code until a release names the browser build's page.
    EXPECT_EQ(settings.WebAppAddress, "");
}

TEST(Settings, AFullFileSetsEveryValue) {
    const engine::Settings settings = engine::Settings::Parse(R"({
        "ads": {"isCanShowAds": false, "bannerAdUnitId": "b-1", "interstitialAdUnitId": "i-1",
                "rewardedAdUnitId": "r-1",
                "testNetwork": {"fillRate": 0.25, "loadDelaySeconds": 0, "rewardedSeconds": 12,
                                "impressionData": false}},
        "webFormAddress": "https://forms.example.org/post", "storePage": "http://store.example.org/app",
        "privacyPolicyPage": "https://example.org/privacy?lang=en",
        "webAppAddress": "https://play.example.org/dictation/"})",
                                                              "full");
    // fmt prints whole numbers without a decimal point, hence delay:0 and rewarded:12. Both http
    // and https addresses are accepted, and the query of the privacy address is kept.
    EXPECT_EQ(Describe(settings), "b-1 i-1 r-1 ads:false fill:0.25 delay:0 rewarded:12 data:false "
                                  "form:https://forms.example.org/post store:http://store.example.org/app "
                                  "privacy:https://example.org/privacy?lang=en "
                                  "app:https://play.example.org/dictation/");
}

TEST(Settings, AMissingOrDamagedFileIsLoggedAndGivesTheDefaults) {
    TempFolder folder;
    // No contents means that no file is laid at all, whereas an empty text lays a file of zero
    // bytes; the two are logged differently.
    struct Case {
        std::string name;
        std::optional<std::string> contents;
        std::string logged;
    };
    for (const auto& [name, contents, logged] : std::vector<Case>{
             {"absent.json", std::nullopt, "does not exist; using the defaults"},
             {"truncated.json", R"({"ads": {"isCanShowAds": fal)", "cannot be read"},
             {"list.json", R"([{"ads": {}}])", "is not a JSON object; using the defaults"},
             {"empty.json", "", "cannot be read"},
             // Deep enough to overflow the stack of any recursive walk of the value.
             {"nested.json", "{\"ads\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
              "cannot be read (the JSON is nested deeper than 64 levels)"},
         }) {
        const auto path = folder.Path() / name;
        if (contents) std::ofstream(path) << *contents;
        engine::LogCapture log;
        // Damage discards the file as a whole: no value read before the break may remain in the
        // result.
        EXPECT_EQ(Describe(engine::Settings::Load(path)), defaults) << name;
        EXPECT_TRUE(log.Contains(path.string() + " " + logged)) << name;
    }
}

TEST(Settings, AnUnusableValueIsLoggedAndLeavesItsDefaultWhileTheOthersApply) {
    // The key is the dotted path from the top of the file, as the log line names it.
    struct Case {
        std::string json;
        std::string key;
    };
    // Values are not converted: "5" is no number and 1 is no boolean. The \n in the raw string
    // reaches the parser as a JSON escape and becomes a real newline in the address. The storePage
    // row needs its own raw-string delimiter, because its text contains the two characters that
    // would end a plain one.
    for (const auto& [json, key] : std::vector<Case>{
             {R"({"ads": {"testNetwork": {"fillRate": 1.5}}})", "ads.testNetwork.fillRate"},
             {R"({"ads": {"testNetwork": {"fillRate": -0.1}}})", "ads.testNetwork.fillRate"},
             {R"({"ads": {"testNetwork": {"fillRate": "all"}}})", "ads.testNetwork.fillRate"},
             {R"({"ads": {"testNetwork": {"loadDelaySeconds": -1}}})", "ads.testNetwork.loadDelaySeconds"},
             {R"({"ads": {"testNetwork": {"rewardedSeconds": "5"}}})", "ads.testNetwork.rewardedSeconds"},
             {R"({"ads": {"testNetwork": {"rewardedSeconds": 1e9}}})", "ads.testNetwork.rewardedSeconds"},
             {R"({"ads": {"testNetwork": []}})", "ads.testNetwork"},
             {R"({"ads": {"isCanShowAds": 1}})", "ads.isCanShowAds"},
             {R"({"ads": {"bannerAdUnitId": ""}})", "ads.bannerAdUnitId"},
             {R"({"ads": {"bannerAdUnitId": "two words"}})", "ads.bannerAdUnitId"},
             {R"({"ads": "off"})", "ads"},
             // Only web addresses reach the browser and the HTTP client.
             {R"({"privacyPolicyPage": "file:///etc/passwd"})", "privacyPolicyPage"},
             {R"json({"storePage": "javascript:alert(1)"})json", "storePage"},
             {R"({"webFormAddress": "https://example.org/a b"})", "webFormAddress"},
             {R"({"webFormAddress": "https://example.org/\n--upload-file"})", "webFormAddress"},
             {R"({"webFormAddress": 7})", "webFormAddress"},
             {R"({"webAppAddress": "ftp://example.org/"})", "webAppAddress"},
         }) {
        // The same file also sets a good value, which must get through.
        std::string text = json;
        text.insert(1, R"("storePage": "https://example.org/ok", )");
        // When storePage is itself the bad key, adding the good one would put the same key in the
        // object twice, so the text is used as it stands.
        if (key == "storePage") text = json;
        engine::LogCapture log;
        const engine::Settings settings = engine::Settings::Parse(text, "hand-edited");
        engine::Settings expected;
        if (key != "storePage") expected.StorePage = "https://example.org/ok";
        EXPECT_EQ(Describe(settings), Describe(expected)) << text;
        EXPECT_TRUE(log.Contains(fmt::format("[Settings] hand-edited: \"{}\" has an unusable value", key)))
            << text;
        // Exactly one warning: the bad value is reported once and the good one not at all.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << text;
    }
}

// Unknown keys are counted on one line that names the first few, so a file of very many keeps the log short.
TEST(Settings, UnknownKeysAreCountedOnOneLineThatNamesTheFirst) {
    // Left without its closing brace, so that each pass of the loop can append a comma and a key,
    // such as , "k7": 7; the brace follows after the loop.
    std::string many = R"({"webFormAddress": "https://example.org/form")";
    for (int key = 0; key < 300000; ++key) many += fmt::format(R"(, "k{}": {})", key, key);
    many += "}";
    struct Case {
        std::string json;
        std::string line;
    };
    // Keys are named in text order, not file order: k10, k100 and k1000 come before k2. Five are
    // named, so 300000 leaves 299995 more. A single key takes the singular "key".
    const std::vector<Case> cases{
        {R"({"ads": {"isCanShowAd": false}})",
         R"([Settings] typo: 1 unknown key ignored: "ads.isCanShowAd")"},
        {R"({"ads": {"isCanShowAd": false, "testNetwork": {"fill": 0}}})",
         R"([Settings] typo: 2 unknown keys ignored: "ads.isCanShowAd", "ads.testNetwork.fill")"},
        {many,
         R"([Settings] typo: 300000 unknown keys ignored: "k0", "k1", "k10", "k100", "k1000" and 299995 more)"},
    };
    for (const auto& [json, line] : cases) {
        engine::LogCapture log;
        const engine::Settings settings = engine::Settings::Parse(json, "typo");
        engine::Settings expected;
        // The long file also sets one known key, which must apply despite the unknown ones around
        // it.
        if (json == many) expected.WebFormAddress = "https://example.org/form";
        EXPECT_EQ(Describe(settings), Describe(expected)) << line;
        // Comparing the whole list of lines, not just searching it, proves that nothing else was
        // logged.
        EXPECT_EQ(log.Texts(), std::vector<std::string>{line});
    }
}

TEST(Settings, TheWorldsOwnSettingsComeFirst) {
    engine::World world{std::make_unique<engine::ManualClock>()};
    // With nothing registered, the world falls back to the file at the default path.
    EXPECT_EQ(Describe(engine::Settings::Of(world)),
              Describe(engine::Settings::Load(engine::Settings::DefaultPath())));
    engine::Settings own;
    own.BannerAdUnitId = "own-banner";
    // Kept in a variable so that the registration lasts through the check. Declared after own and
    // world, it is destroyed before both.
    const engine::SystemRegistration lentSettings = world.Register(own);
    // Compares addresses: Of must return the registered object itself, and equal values alone
    // would not tell it from a copy.
    EXPECT_EQ(&engine::Settings::Of(world), &own);
}
