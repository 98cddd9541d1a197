#include "game_with_ads_test.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// What the player does while a full-screen ad covers the game, over a control of the page beneath, and
// whether the ad is still up after it.
struct Gesture {
    const char* name;
    std::function<void(GameScreenHarness&, std::string_view control)> perform;
    bool adStaysUp;
};

class FullScreenAdInput : public GameWithAdsTest {
  protected:
    static constexpr std::string_view checkArea = "Page_2/Scroll/Viewport/InstructionsPanel/Button";

    // The ad after a report: it comes up over the list.
    void ReportAndGetTheInterstitial() {
        game.Tap("Page_0/Dictations");
        game.Tap("Page_1/DictationsList/0/B_S");
        game.Tap(std::string(checkArea) + "/Button");
        game.Tap("Praise/Panel/Image/Continue");
    }
    // The support video: it comes up over the main page, where Esc would ask whether to quit.
    void WatchTheSupportVideo() {
        game.Tap("HeadLineButton");
        game.Tap("Page_15/Panel/Image/Watch");
    }

    static std::vector<Gesture> Gestures() {
        return {
            {"Esc", [](GameScreenHarness& game, std::string_view) { game.PressBack(); }, false},
            {"drag from the left edge",
             [](GameScreenHarness& game, std::string_view) { game.Swipe(20, 300); }, true},
            {"wheel", [](GameScreenHarness& game, std::string_view control) { game.Wheel(control, -2); },
             true},
            {"quick tap", [](GameScreenHarness& game, std::string_view control) { game.QuickTap(control); },
             true},
            // Tab finds the ad's close control and nothing of the page beneath.
            {"Tab and Enter",
             [](GameScreenHarness& game, std::string_view) {
                 game.PressKey(engine::Key::Tab);
                 game.PressKey(engine::Key::Enter);
             },
             false},
        };
    }
};

TEST_F(FullScreenAdInput, NothingTheFingersOrKeysDoReachesThePageUnderTheAd) {
    struct Ad {
        const char* name;
        std::function<void()> open;
        std::vector<int> pagesUnder;
        // A control of the page beneath that a wheel or a tap would work.
        std::string_view control;
    };
    const std::vector<Ad> ads{
        {"interstitial", [this] { ReportAndGetTheInterstitial(); }, {1}, "Page_1/DictationsList/3"},
        {"rewarded", [this] { WatchTheSupportVideo(); }, {0}, "Page_0/Settings"}};
    for (const Ad& ad : ads)
        for (const Gesture& gesture : Gestures()) {
            const std::string label = std::string(ad.name) + ", " + gesture.name;
            game.Prefs().DeleteAll();
            LaunchWithAdsLoaded();
            ad.open();
            ASSERT_TRUE(TestAdShown()) << label;
            const std::string counter = game.Label("PageCount");

            gesture.perform(game, ad.control);
            EXPECT_EQ(TestAdShown(), gesture.adStaysUp) << label;
            EXPECT_EQ(game.ShownPages(), ad.pagesUnder) << label;
            EXPECT_EQ(game.Label("PageCount"), counter) << label;
            if (TestAdShown()) CloseTestAd();
            Wait(1);
            EXPECT_EQ(game.ShownPages(), ad.pagesUnder) << label << ": after the ad";
        }
}

// Once the ad is gone the keys and the swipe are the game's again.
TEST_F(FullScreenAdInput, AfterTheAdTheBackKeyAndTheSwipeActAgain) {
    LaunchWithAdsLoaded();
    ReportAndGetTheInterstitial();
    ASSERT_TRUE(TestAdShown());
    game.PressBack();
    ASSERT_FALSE(TestAdShown());
    Wait(1);
    game.PressBack();
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
    game.Tap("Page_0/Dictations");
    game.Swipe(20, 300);
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
}

} // namespace
