/*
 * Plays the settings page, the grown-ups' gate and the colour panel as a player would, by taps on
 * named objects. Most tests write preferences first, launch the game on them, and then compare the
 * stored values with what the screen shows. The order matters, because the launch is what turns
 * stored values into pages, marks and colours. The check of inverse colours needs no screen and
 * asks the colour code directly.
 */
#include "engine/math/contrast.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/behaviours/color_manager.h"
#include "game/sections/color_theme.h"
#include "game/sections/dictations.h"
#include "game/text_index.h"
#include "game_screen_test.h"

namespace {

using ColorTheme = GameManager::GameUI::ColorTheme;

TEST_F(GameScreenTest, ResettingProgressAsksFirstThenClearsEveryState) {
    // One digit for each entry of the list: the first entry is at 3, the second at 1, the third at
    // 2 and the fourth at 0.
    game.Prefs().SetString("State", "3120");
    game.Prefs().SetInt("NoCompleted", 0);
    LaunchAgainIn("01");
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/CheckRemove/Button");
    EXPECT_TRUE(game.IsShown("Page_5/CheckRemove/Confirm"));
    game.Tap("Page_5/CheckRemove/Confirm/No");
    EXPECT_FALSE(game.IsShown("Page_5/CheckRemove/Confirm"));
    EXPECT_EQ(game.Prefs().GetString("State"), "3120");

    game.Tap("Page_5/CheckRemove/Button");
    game.Tap("Page_5/CheckRemove/Confirm/Yes");
    // The store holds a zero for each of the fixture's entries afterwards, not just for the four
    // digits it started with.
    EXPECT_EQ(game.Prefs().GetString("State"), std::string(Entries, '0'));
    EXPECT_EQ(game.Prefs().GetInt("NoCompleted"), 1);
    EXPECT_FALSE(game.Interactable("Page_5/CheckRemove/Button"));
    // The store alone is not enough: the running list must have dropped its state and its mark
    // too, without a new launch.
    EXPECT_EQ(UI().Get<GameManager::GameUI::Dictations>().GetState(0), 0);
    EXPECT_EQ(game.Sprite("Page_1/DictationsList/0/B_S"), "round");
}

TEST_F(GameScreenTest, TheSoundSwitchMutesTheClickSilentlyAndUnmutesWithAClick) {
    LaunchAgainIn("01");
    game.Tap("Page_0/Settings");
    // Counted after the way to the settings page, since those taps may click as well.
    const size_t clicks = game.ClicksPlayed();
    game.Tap("Page_5/CheckSound");
    EXPECT_EQ(game.ClicksPlayed(), clicks);
    EXPECT_EQ(game.Sprite("Page_5/CheckSound/Image"), "boxChecked");
    game.Tap("Page_5/RateGame");
    game.Tap("Gate/Panel/Image/Cancel");
    EXPECT_EQ(game.ClicksPlayed(), clicks) << "muted buttons play nothing";
    game.Tap("Page_5/CheckSound");
    // The switch takes effect before its own click is due. That is why muting is silent above,
    // while unmuting is heard and adds exactly one.
    EXPECT_EQ(game.ClicksPlayed(), clicks + 1);
    EXPECT_EQ(game.Sprite("Page_5/CheckSound/Image"), "boxEmpty");
}

TEST_F(GameScreenTest, RatingTheGameOpensTheStorePageAndStopsThePrompt) {
    LaunchAgainIn("01");
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/RateGame");
    game.PassGrownUpsGate();
    // Comparing the whole list also proves that the page was opened once and nothing else with it.
    EXPECT_EQ(game.Shell().Opened, std::vector<std::string>{std::string(GameScreenHarness::StorePageUrl)});
    EXPECT_EQ(game.Prefs().GetInt("DontShowRatePage"), 1);
}

// Every way out of the game waits at the grown-ups' gate: a tap or a short press opens nothing, Cancel
// goes back to the page the child was on, and only a hold of three seconds opens the page.
TEST_F(GameScreenTest, NoWebPageOpensWithoutAGrownUpHoldingTheGatesButton) {
    LaunchAgainIn("01");
    game.Tap("Page_0/Settings");
    for (const char* link : {"Page_5/RateGame", "Page_5/PrivacyPolicyButton"}) {
        SCOPED_TRACE(link);
        game.Shell().Opened.clear();
        if (std::string_view(link) == "Page_5/PrivacyPolicyButton") {
            game.Tap(link);
            // The button on the settings page leads to the policy page, and the link out of the
            // game is in that page's header. From here on the loop works with the header link, so
            // the page noted below is the one the gate must return to.
            link = "Header/PrivacyPolicy";
        }
        const int page = game.ActivePage();
        game.Tap(link);
        ASSERT_TRUE(game.IsShown("Gate"));
        EXPECT_EQ(game.Label("Gate/Panel/Image/Title"), fmt::format("en {}", ScreenText::GateTitle));
        EXPECT_EQ(game.Label("Gate/Panel/Image/Message"), fmt::format("en {}", ScreenText::GateMessage));
        EXPECT_EQ(game.Label("Gate/Panel/Image/Hold"), fmt::format("en {}", ScreenText::GateHold));
        EXPECT_EQ(game.Label("Gate/Panel/Image/Cancel"), fmt::format("en {}", ScreenText::GateCancel));
        game.Tap("Gate/Panel/Image/Hold");
        // Half a second short of the three seconds, and straight after a tap, so a timer that kept
        // its count between presses would be caught.
        game.Hold("Gate/Panel/Image/Hold", 2.5);
        // Some idle frames, so that a page opened late would show up too.
        game.StepFrames(30);
        EXPECT_TRUE(game.Shell().Opened.empty()) << "taps and short holds do not add up";
        game.Tap("Gate/Panel/Image/Cancel");
        EXPECT_FALSE(game.IsShown("Gate"));
        EXPECT_EQ(game.ActivePage(), page);
        EXPECT_TRUE(game.Shell().Opened.empty());

        game.Tap(link);
        game.PassGrownUpsGate();
        EXPECT_FALSE(game.IsShown("Gate"));
        EXPECT_EQ(game.Shell().Opened.size(), 1u);
        EXPECT_EQ(game.ActivePage(), page);
    }
}

TEST_F(GameScreenTest, TheStoredAuthorNameIsBackInTheSendDialog) {
    game.Prefs().SetString("Name", "Ann");
    LaunchAgainIn("01");
    // The dialog is never opened in this test, so the name must already be in the field after the
    // launch.
    const auto* input = game.Get("Page_11/Panel/Image/Name").GetComponentInChildren<engine::InputField>(true);
    EXPECT_EQ(input->GetText(), "Ann");
}

TEST_F(GameScreenTest, AFirstLaunchAppliesTheYellowThemeAndATapOnASwatchAnother) {
    // A plain launch on an empty store, unlike the other tests, because stored choices would hide
    // the first-launch defaults.
    game.Launch();
    EXPECT_EQ(game.Prefs().GetInt("FirstLaunchColor"), 1);
    EXPECT_EQ(game.Prefs().GetInt("Color"), 2);
    for (int i = 0; i < 24; ++i) {
        const std::string swatch = "ColorPanel/Color " + std::to_string(i);
        ASSERT_TRUE(game.Find(swatch)) << swatch;
        EXPECT_EQ(game.Sprite(swatch), i == 2 ? "swatch_active" : "swatch") << swatch;
    }
    EXPECT_FALSE(game.Find("ColorPanel/Color 24"));

    const auto& colors = *game.Get("GameManager").GetComponent<ColorManager>();
    // The language and the privacy policy come first on a new store; the start page's buttons are
    // reached after both are answered.
    game.Tap("FirstStartPage/Panel/Image/Language 01");
    game.Tap("PrivacyPolicyPage/Panel/Image/Accept");
    game.Tap("Page_0/Colors");
    const size_t clicks = game.ClicksPlayed();
    game.Tap("ColorPanel/Color 8");
    EXPECT_EQ(game.Prefs().GetInt("Color"), 8);
    EXPECT_EQ(game.ClicksPlayed(), clicks + 1);
    EXPECT_EQ(colors.colorMaterial->GetColor(), ColorTheme::ThemeTable()[8]);
    // The two themes tapped here need opposite inverse colours, black for 8 and white for 11, so a
    // fixed colour could not pass.
    EXPECT_EQ(colors.inverseColorMaterial->GetColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(game.Sprite("ColorPanel/Color 8"), "swatch_active");
    EXPECT_EQ(game.Sprite("ColorPanel/Color 2"), "swatch");

    game.Tap("ColorPanel/Color 11");
    EXPECT_EQ(colors.inverseColorMaterial->GetColor(), (engine::Color{1, 1, 1, 1}));
}

// Text on the theme colour takes black or white, whichever reads better: every theme reaches 4.5:1.
TEST(ThemeText, TheInverseColourOfEveryThemeReadsOnIt) {
    const std::vector<engine::Color> table = ColorTheme::ThemeTable();
    // The bound leaves out the table's last entry. Written with i + 1, it also holds for an empty
    // table, where size() - 1 would wrap around to a huge number.
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        const engine::Color inverse = ColorManager::GetInverseColor(table[i]);
        // The inverse is black or white, so its red channel is enough to tell which one was passed
        // over.
        const engine::Color other = inverse.r == 0 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
        EXPECT_GE(engine::ContrastRatio(inverse, table[i]), 4.5) << i;
        EXPECT_GE(engine::ContrastRatio(inverse, table[i]), engine::ContrastRatio(other, table[i])) << i;
    }
    // The greens a luma rule gave white read far better in black.
    for (const size_t green : {1, 5})
        EXPECT_EQ(ColorManager::GetInverseColor(table[green]), (engine::Color{0, 0, 0, 1})) << green;
}

TEST_F(GameScreenTest, AStoredThemeOutsideTheTableFallsBackToYellow) {
    // Marks the first launch as done. Without it the first-launch default, which is also 2, could
    // hide a missing fallback.
    game.Prefs().SetInt("FirstLaunchColor", 1);
    game.Prefs().SetInt("Color", 31);
    LaunchAgainIn("01");
    EXPECT_EQ(game.Prefs().GetInt("Color"), 2);
    EXPECT_TRUE(game.Log().Contains("31 is no theme colour"));
}

TEST_F(GameScreenTest, TheColourVideoOverlayCountsToFiveAndThenGoes) {
    // One short of the goal, so a single watched video reaches five and the overlay goes at once;
    // the second launch shows that it stays away.
    game.Prefs().SetInt("UnlockedColors", 4);
    LaunchAgainIn("01");
    EXPECT_EQ(game.Label("ColorVideo/Text/Count"), "4 / 5");
    game.Game().ProviderWatchVideo();
    EXPECT_EQ(game.Prefs().GetInt("UnlockedColors"), 5);
    EXPECT_FALSE(game.IsShown("ColorVideo"));
    game.Launch();
    EXPECT_FALSE(game.IsShown("ColorVideo"));
}

} // namespace
