/*
 * Checks how the game screen comes up from the stored preferences and the resources, including
 * damaged, empty and missing ones. A test puts its preferences or resources in place before the
 * launch that has to see them, then reads labels, shown pages and sections. The fixture texts
 * carry their language and index, so "en 4" on a label proves both that table "01" is in use and
 * that text 4 was looked up; table "00" gives "ru". The last test looks at the moment before
 * start-up has run.
 */
#include "game/sections/dictations.h"
#include "game/sections/localization.h"
#include "game/text_index.h"
#include "game_screen_test.h"

namespace {

using Dictations = GameManager::GameUI::Dictations;
using Localization = GameManager::GameUI::Localization;

TEST_F(GameScreenTest, FirstLaunchShowsTheLanguagePageAndTheNoticeAndStoresZeroStates) {
    game.Launch();
    EXPECT_TRUE(game.IsShown("FirstStartPage"));
    EXPECT_TRUE(game.IsShown("PrivacyPolicyPage"));
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
    // One digit is stored for each catalogue entry, so the string is as long as the catalogue from
    // the first start on.
    EXPECT_EQ(game.Prefs().GetString("State"), std::string(Entries, '0'));
    EXPECT_EQ(game.Prefs().GetInt("FirstLaunch"), 1);
    // This flag goes with the button on page 5 that is checked below: at 1 the button is disabled,
    // and the later-launch test stores 0 and finds it enabled.
    EXPECT_EQ(game.Prefs().GetInt("NoCompleted"), 1);
    // A language is stored before the player has chosen one. A stored value alone therefore can't
    // count as a choice, and the language page has to come back on the next start.
    EXPECT_EQ(game.Prefs().GetString("CountryIndex"), "00");
    EXPECT_FALSE(game.Interactable("Page_5/CheckRemove/Button"));
    EXPECT_EQ(game.Label("HeadLine"), "ru 0");
    EXPECT_EQ(game.Sprite("HeadLineButton"), "star");
}

TEST_F(GameScreenTest, ChoosingALanguageAndAcceptingTheNoticeClearsTheFirstLaunch) {
    game.Launch();
    game.Tap("FirstStartPage/Panel/Image/Language 01");
    EXPECT_FALSE(game.IsShown("FirstStartPage"));
    EXPECT_EQ(game.Prefs().GetString("CountryIndex"), "01");
    // The notice joins two texts in one label, 43 inside a size tag and 44 on the line below. The
    // table of fixed labels further down marks this label with -1.
    EXPECT_EQ(game.Label("PrivacyPolicyPage/Panel/Image/Text"), "<size=\"24\">en 43</size>\nen 44");
    EXPECT_EQ(game.Label("Page_0/Dictations"), "en 1");
    // The main page's headline and the list are in the chosen language from the first look on.
    EXPECT_EQ(game.Label("HeadLine"), "en 0");
    EXPECT_EQ(game.Label("Page_1/DictationsList/0/Text"), "en name 0");

    game.Tap("PrivacyPolicyPage/Panel/Image/Accept");
    EXPECT_FALSE(game.IsShown("PrivacyPolicyPage"));
    EXPECT_EQ(game.Prefs().GetInt("FirstPrivacyPolicy"), 1);

    // The second start tells a stored answer from one that merely hid the two pages: neither may
    // come back, and the language has to hold.
    game.Launch();
    EXPECT_FALSE(game.IsShown("FirstStartPage"));
    EXPECT_FALSE(game.IsShown("PrivacyPolicyPage"));
    EXPECT_EQ(game.Label("Page_0/Dictations"), "en 1");
}

// Closing the game on the language page is no choice: every start asks again until one is made, and the
// start after the choice keeps it.
TEST_F(GameScreenTest, LeavingTheFirstLaunchWithoutAChoiceAsksForTheLanguageAgain) {
    game.Launch();
    game.Launch();
    EXPECT_TRUE(game.IsShown("FirstStartPage"));
    EXPECT_TRUE(game.IsShown("PrivacyPolicyPage"));
    game.Launch();
    ASSERT_TRUE(game.IsShown("FirstStartPage"));
    game.Tap("FirstStartPage/Panel/Image/Language 01");
    game.Launch();
    EXPECT_FALSE(game.IsShown("FirstStartPage"));
    EXPECT_EQ(game.Label("HeadLine"), "en 0");
}

TEST_F(GameScreenTest, ALaterLaunchRestoresTheLanguageAndTheStates) {
    // Each digit is the state of the entry at the same position, so entry 2 has state 3 and entry
    // 3 has state 2. Entries past the fourth digit read as 0.
    game.Prefs().SetString("State", "0132");
    game.Prefs().SetInt("NoCompleted", 0);
    LaunchAgainIn("01");
    EXPECT_FALSE(game.IsShown("FirstStartPage"));
    EXPECT_FALSE(game.IsShown("PrivacyPolicyPage"));
    EXPECT_EQ(game.Label("HeadLine"), "en 0");
    EXPECT_EQ(game.Label("Page_1/DictationsList/0/Text"), "en name 0");
    EXPECT_TRUE(game.Interactable("Page_5/CheckRemove/Button"));
    const Dictations& dictations = UI().Get<Dictations>();
    const std::vector<int> expected{0, 1, 3, 2, 0, 0};
    for (int id = 0; id < static_cast<int>(expected.size()); ++id)
        EXPECT_EQ(dictations.GetState(id), expected[id]) << id;
    // The short string is neither padded to the catalogue's length nor normalised by a start; it
    // stays at four digits although six entries were read above.
    EXPECT_EQ(game.Prefs().GetString("State"), "0132") << "a later start rewrites nothing";
}

// Start-up hands the loaded texts on to the labels and sections and then empties the lists. Code
// that runs later can rely only on the texts listed here; a name, for example, comes from the
// dictations section and no longer from the localization.
TEST_F(GameScreenTest, AfterStartUpOnlyTheKeptTextsRemain) {
    LaunchAgainIn("01");
    const Localization& localization = UI().Get<Localization>();
    EXPECT_TRUE(UI().GetOtherText().empty());
    EXPECT_TRUE(localization.dictationName.empty());
    EXPECT_TRUE(localization.dictationAuthor.empty());
    std::vector<std::string> kept{"en 0", "en 1",  "en 2",  "en 3",  "en 4",  "en 7",  "en 8",
                                  "en 9", "en 26", "en 27", "en 28", "en 40", "en 42", "en 43"};
    // Adds the seven sharing texts from First + 6 to First + 12. The comparison below covers order
    // as well as content, so they have to follow the fourteen above.
    for (int k = 6; k < 13; ++k) kept.push_back("en " + std::to_string(ShareText::First + k));
    EXPECT_EQ(localization.cachedText, kept);
    EXPECT_EQ(localization.colorText.size(), 8u);
}

TEST_F(GameScreenTest, EveryFixedLabelShowsItsScreenText) {
    LaunchAgainIn("01");
    // The position in this list is the index of the label, and the value is the index of the text
    // it shows: label 0 shows text 1. A number that occurs several times, such as 24 or 31, is a
    // text shared by several labels. A label inserted in the middle shifts the ones after it, so
    // its text must go in at the same place.
    const std::vector<int> texts{1,
                                 2,
                                 3,
                                 4,
                                 5,
                                 6,
                                 10,
                                 11,
                                 10,
                                 11,
                                 12,
                                 14,
                                 15,
                                 16,
                                 17,
                                 18,
                                 19,
                                 20,
                                 21,
                                 22,
                                 23,
                                 24,
                                 25,
                                 26,
                                 32,
                                 33,
                                 34,
                                 35,
                                 31,
                                 36,
                                 29,
                                 30,
                                 31,
                                 24,
                                 37,
                                 38,
                                 31,
                                 39,
                                 41,
                                 42,
                                 13,
                                 43,
                                 44,
                                 -1,
                                 45,
                                 46,
                                 47,
                                 48,
                                 49,
                                 50,
                                 48,
                                 51,
                                 52,
                                 23,
                                 24,
                                 53,
                                 54,
                                 55,
                                 56,
                                 57,
                                 31,
                                 58,
                                 ScreenText::ColourHelpSwitch,
                                 ShareText::First,
                                 ShareText::First,
                                 ShareText::First + 1,
                                 ShareText::First + 2,
                                 24,
                                 ShareText::First + 3,
                                 ShareText::First + 3,
                                 ShareText::First + 4,
                                 ShareText::First + 5,
                                 24,
                                 ShareText::First + 13,
                                 ShareText::First + 14,
                                 ShareText::First + 14,
                                 ShareText::First + 15,
                                 24,
                                 TierFilterText::All,
                                 TierFilterText::Easy,
                                 TierFilterText::Medium,
                                 TierFilterText::Hard,
                                 ShareText::First};
    // This has to stop the test and not just report: the loop below indexes the labels by the
    // length of the list, and a longer list would read past the array.
    ASSERT_EQ(texts.size(), static_cast<size_t>(GameManager::CachedTextCount));
    const GameManager& manager = game.Game();
    for (size_t k = 0; k < texts.size(); ++k) {
        const std::string expected =
            texts[k] < 0 ? "<size=\"24\">en 43</size>\nen 44" : "en " + std::to_string(texts[k]);
        EXPECT_EQ(manager.CachedText[k]->GetText(), expected) << "label " << k;
    }
}

TEST_F(GameScreenTest, StoredStatesBeyondTheCatalogueOrOutOfRangeAreReadSafely) {
    struct Case {
        std::string stored;
        std::vector<int> states;
        bool logged;
    };
    // In "3x9-2" the characters x, 9 and - are each read as 0 but keep their place, so the 2 still
    // belongs to entry 4. The 25 digits are more than the catalogue has entries, and the surplus
    // is ignored with a log message. An empty string is a normal case and logs nothing about the
    // states.
    const std::vector<Case> cases{
        {std::string(25, '1'), std::vector<int>(Entries, 1), true},
        {"3x9-2", {3, 0, 0, 0, 2}, true},
        {"", {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // The last case expects no message after two cases that leave one, so the log has to start
        // empty each time.
        game.Log().Clear();
        game.Prefs().SetString("State", c.stored);
        LaunchAgainIn("00");
        const Dictations& dictations = UI().Get<Dictations>();
        for (size_t id = 0; id < c.states.size(); ++id)
            EXPECT_EQ(dictations.GetState(static_cast<int>(id)), c.states[id]) << c.stored << " at " << id;
        EXPECT_EQ(game.Log().Contains("\"State\""), c.logged) << c.stored;
        // The number of states follows the catalogue, whether the stored string was too long, too
        // short or empty.
        EXPECT_EQ(dictations.GetAllStates().size(), static_cast<size_t>(Entries));
    }
}

TEST_F(GameScreenTest, AnEmptyCatalogueStoresAnEmptyStateString) {
    game.Resources().Set("Dictations", ".");
    game.Launch();
    EXPECT_EQ(UI().Get<Dictations>().dictationsCount, 0);
    EXPECT_TRUE(game.Prefs().HasKey("State"));
    EXPECT_EQ(game.Prefs().GetString("State"), "");
    // The label is text 40 directly followed by "1 / 1", so an empty list still counts as one page
    // and not as none.
    EXPECT_EQ(game.Label("PageCount"), "ru 401 / 1");
}

TEST_F(GameScreenTest, DamagedResourcesStartTheScreenWithWhatCouldBeRead) {
    // The third entry, added after the line break, can't be read as a dictation. It is dropped
    // without harming the two before it, so the count below is 2.
    game.Resources().Set("Dictations", GameFixtures::CatalogueOf({{"Ann", "11003311"}, {"Bob", "11003311"}}) +
                                           "\r\nCarl:1100");
    // One name for two dictations, two screen texts and no colour words. What is missing becomes
    // an empty string: entry 1 has no name but keeps its author, who comes from the catalogue, and
    // the label that needs text 2 is blank.
    game.Resources().Set("01", GameFixtures::TextTableOf({"Cat"}, {"Title", "List"}, {}));
    LaunchAgainIn("01");
    const Dictations& dictations = UI().Get<Dictations>();
    EXPECT_EQ(dictations.dictationsCount, 2);
    EXPECT_EQ(dictations.GetName(0), "Cat");
    EXPECT_EQ(dictations.GetName(1), "");
    EXPECT_EQ(dictations.GetAuthor(1), "Bob");
    EXPECT_EQ(game.Label("HeadLine"), "Title");
    EXPECT_EQ(game.Label("Page_0/Dictations"), "List");
    EXPECT_EQ(game.Label("Page_0/HowToPlay"), "");
    EXPECT_TRUE(game.Log().Contains("names 1 of 2 dictations"));
    EXPECT_TRUE(game.Log().Contains("2 screen texts and 0 colour words"));
}

TEST_F(GameScreenTest, AStoredLanguageThatIsNoShippedTableFallsBackToTheFirst) {
    // "Dictations" is a resource too, but not a text table: read as one, every label went blank.
    for (const char* stored : {"07", "Dictations", "../01", ""}) {
        // The name has to match a shipped table exactly; "../01" is refused although it ends in
        // the name of a real one.
        LaunchAgainIn(stored);
        EXPECT_EQ(game.Label("HeadLine"), "ru 0") << stored;
        EXPECT_EQ(game.Label("Page_0/Dictations"), "ru 1") << stored;
        // The fallback replaces the bad value in the preferences as well, so it is not just a
        // substitute for this run.
        EXPECT_EQ(game.Prefs().GetString("CountryIndex"), "00") << stored;
        EXPECT_TRUE(game.Log().Contains("is not a language of the game")) << stored;
    }
}

} // namespace

namespace {

// The overlays are shown as authored until the game screen's start-up hides them, and their actions use
// what the start-up makes; a tap in the very first frame must wait for it.
TEST_F(GameScreenTest, ATapInTheFirstFrameReachesOnlyAStartedScreen) {
    for (const char* button :
         {"Page_15/Panel/Image/Watch", "Page_15/Panel/Image/NotNow", "Page_8/Panel/Image/Yes",
          "Page_12/Panel/Image/Ok", "Page_7/Panel/Image/RateNow"}) {
        // Each button needs a launch of its own, because the state before start-up exists only
        // once per launch.
        game.LaunchUntilTheGameScreenOpens();
        game.QuickTap(button);
        // Checked after the tap, this shows that the screen had started by the time the tap was
        // dealt with.
        EXPECT_TRUE(game.Game().HasStarted()) << button;
        EXPECT_FALSE(game.IsShown("Page_15")) << button;
        // Neither the start-up nor a UI handler failed on the way.
        EXPECT_FALSE(game.Log().Contains("failed")) << button;
        // A failure logged for one button must not be counted against the next.
        game.Log().Clear();
    }
}

} // namespace
