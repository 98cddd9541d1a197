/*
 * Plays through the mute setting and the rewarded videos by tapping the real screens, then
 * compares the stored preferences with what the player sees and hears. Launching again keeps the
 * preference store, which is how the tests show that a state lasts; the tests that loop over cases
 * clear the store before each case. A video counts once its five-second countdown has run out, so
 * the tests watch for 6 seconds to earn a reward and for 2 to miss it.
 */
#include "game_with_ads_test.h"

#include <optional>

namespace {

class VideosAndSound : public GameWithAdsTest {
  protected:
    // Taps the colour page's video button and watches the test ad for `seconds` before closing it.
    void WatchColourVideo(double seconds) {
        // The colour page must be open already. A failed ASSERT in here leaves just this helper,
        // and the calling test carries on.
        game.Tap("Page_4/ColorVideo/Watch");
        ASSERT_TRUE(TestAdShown());
        EXPECT_EQ(Countdown(), "Reward in 5 s");
        Wait(seconds);
        CloseTestAd();
        // The network tells the game in a later frame; the next ad loads meanwhile.
        Wait(1.5);
    }

    bool SwatchTakesATap(int index) {
        const std::string swatch = "ColorPanel/Color " + std::to_string(index);
        // Compares the object that would receive a tap at the swatch's centre with the swatch
        // itself, without tapping. An overlay lying on top makes the two differ.
        return game.TapTarget(swatch) == &game.Get(swatch);
    }
};

TEST_F(VideosAndSound, TheMuteStateLastsIntoTheNextStart) {
    LaunchAgainIn("01");
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/CheckSound");
    EXPECT_EQ(game.Prefs().GetInt("isMuted"), 1);

    game.Launch();
    EXPECT_EQ(game.Sprite("Page_5/CheckSound/Image"), "boxChecked");
    // Each launch gets a new audio device, so the count is taken afresh after it.
    const size_t clicks = game.ClicksPlayed();
    game.Tap("Page_0/Settings");
    EXPECT_EQ(game.ClicksPlayed(), clicks) << "still muted";
    game.Tap("Page_5/CheckSound");
    // The tap that switches the sound back on is itself heard.
    EXPECT_EQ(game.ClicksPlayed(), clicks + 1);
    EXPECT_EQ(game.Prefs().GetInt("isMuted"), 0);

    game.Launch();
    EXPECT_EQ(game.Sprite("Page_5/CheckSound/Image"), "boxEmpty");
    const size_t unmutedClicks = game.ClicksPlayed();
    game.Tap("Page_0/Settings");
    EXPECT_EQ(game.ClicksPlayed(), unmutedClicks + 1);
}

TEST_F(VideosAndSound, TheStartReadsTheStoredMuteStateAndShowsItOnTheCheckBox) {
    struct Case {
        std::optional<int> stored;
        int storedAfter;
        bool muted;
    };
    // A missing value is stored as 0, and 1 is the value that mutes. The 7 shows that another
    // number counts as unmuted and is left as it stands.
    for (const auto& [stored, storedAfter, muted] :
         std::vector<Case>{{std::nullopt, 0, false}, {0, 0, false}, {1, 1, true}, {7, 7, false}}) {
        const std::string name = stored ? std::to_string(*stored) : "absent";
        game.Prefs().DeleteAll();
        if (stored) game.Prefs().SetInt("isMuted", *stored);
        LaunchAgainIn("01");
        EXPECT_EQ(game.Prefs().GetInt("isMuted"), storedAfter) << name;
        // Shows that the start writes the missing key, which reading a 0 alone would not prove.
        EXPECT_TRUE(game.Prefs().HasKey("isMuted")) << name;
        EXPECT_EQ(game.Sprite("Page_5/CheckSound/Image"), muted ? "boxChecked" : "boxEmpty") << name;
        const size_t clicks = game.ClicksPlayed();
        game.Tap("Page_0/Settings");
        EXPECT_EQ(game.ClicksPlayed(), clicks + (muted ? 0 : 1)) << name;
    }
}

TEST_F(VideosAndSound, AColourVideoCreditsOneStepOnlyWhenWatchedToTheEnd) {
    struct Case {
        double watched;
        int credited;
        const char* label;
    };
    for (const auto& [watched, credited, label] : std::vector<Case>{{6, 1, "1 / 5"}, {2, 0, "0 / 5"}}) {
        game.Prefs().DeleteAll();
        LaunchWithAdsLoaded();
        game.Tap("Page_0/Colors");
        WatchColourVideo(watched);
        EXPECT_FALSE(TestAdShown()) << watched;
        EXPECT_EQ(game.Prefs().GetInt("UnlockedColors"), credited) << watched;
        EXPECT_EQ(game.Label("ColorVideo/Text/Count"), label) << watched;
        EXPECT_EQ(game.ActivePage(), 4) << watched;
    }
}

TEST_F(VideosAndSound, WithoutAVideoToShowTheColourButtonCreditsNothingAndTheDirectCreditStillDoes) {
    struct Case {
        const char* name;
        bool adsAllowed;
        double fillRate;
        const char* requestLine;
    };
    // Each case takes away one condition: the first has ads that would fill but are not allowed,
    // the second allows ads but fills none.
    for (const auto& [name, adsAllowed, fillRate, requestLine] :
         std::vector<Case>{{"ads switched off", false, 1, "[Ads] Trying to show rewarded (True)"},
                           {"no ad filled", true, 0, "[Ads] Trying to show rewarded (False)"}}) {
        game.Prefs().DeleteAll();
        game.Log().Clear();
        game.Settings().IsCanShowAds = adsAllowed;
        game.Settings().TestAds.FillRate = fillRate;
        LaunchWithAdsLoaded();
        game.Tap("Page_0/Colors");
        game.Tap("Page_4/ColorVideo/Watch");
        EXPECT_EQ(LogLines(requestLine), 1u) << name;
        EXPECT_FALSE(TestAdShown()) << name;
        // Twice the length of the countdown, so a credit that came late would show as well.
        Wait(10);
        EXPECT_EQ(game.Prefs().GetInt("UnlockedColors"), 0) << name;

        // Credits a step directly, with no ad involved, so the count goes from 0 to 1 in both
        // cases.
        game.Game().ProviderWatchVideo();
        EXPECT_EQ(game.Prefs().GetInt("UnlockedColors"), 1) << name;
        EXPECT_EQ(game.Label("ColorVideo/Text/Count"), "1 / 5") << name;
    }
}

TEST_F(VideosAndSound, AColourVideoThatPaysOutAfterItsScreenHasGoneIsOnlyLogged) {
    LaunchWithAdsLoaded();
    game.Tap("Page_0/Colors");
    game.Tap("Page_4/ColorVideo/Watch");
    ASSERT_TRUE(TestAdShown());
    // Loads the game screen anew while the ad is still open, so the screen that asked for the
    // video is gone when the reward comes.
    game.World().LoadScreen("game");
    Wait(6);
    CloseTestAd();
    Wait(1);
    EXPECT_TRUE(game.Log().Contains("[Ads] a colour video paid out after its game screen had closed"));
    EXPECT_EQ(game.Prefs().GetInt("UnlockedColors"), 0);
}

TEST_F(VideosAndSound, TheVideoOfferShowsAVideoThatPaysNoColoursOrJustCloses) {
    struct Case {
        const char* answer;
        size_t videosAsked;
    };
    for (const auto& [answer, videosAsked] : std::vector<Case>{{"Watch", 1}, {"NotNow", 0}}) {
        game.Prefs().DeleteAll();
        game.Log().Clear();
        LaunchWithAdsLoaded();
        game.Tap("HeadLineButton");
        // The offer, page 15, opens on top of page 0, which stays shown.
        ASSERT_EQ(game.ShownPages(), (std::vector<int>{0, 15})) << answer;
        game.Tap(std::string("Page_15/Panel/Image/") + answer);
        EXPECT_EQ(game.ShownPages(), std::vector<int>{0}) << answer;
        EXPECT_EQ(RewardedRequests(), videosAsked) << answer;
        EXPECT_EQ(TestAdShown(), videosAsked == 1) << answer;
        // "NotNow" is finished here; the rest needs an open ad.
        if (!TestAdShown()) continue;
        Wait(6);
        EXPECT_EQ(Countdown(), "Reward earned") << answer;
        CloseTestAd();
        Wait(1);
        // The video was watched to its end, yet unlike one from the colour page it adds no step.
        EXPECT_EQ(game.Prefs().GetInt("UnlockedColors"), 0) << answer;
    }
}

TEST_F(VideosAndSound, FiveColourVideosUncoverTheLowerSwatchesForGood) {
    LaunchWithAdsLoaded();
    game.Tap("Page_0/Colors");
    EXPECT_EQ(game.Label("ColorVideo/Text/Count"), "0 / 5");
    // Swatches run from 0 to 23, so 11 is the last of the free half, and 12 and 23 are the two
    // ends of the covered one.
    EXPECT_TRUE(SwatchTakesATap(11));
    EXPECT_FALSE(SwatchTakesATap(12)) << "the overlay covers the lower half";
    EXPECT_FALSE(SwatchTakesATap(23));
    for (int video = 1; video <= 4; ++video) {
        WatchColourVideo(6);
        EXPECT_EQ(game.Label("ColorVideo/Text/Count"), std::to_string(video) + " / 5");
    }
    // Four of five videos uncover nothing yet: the lower half opens in one go with the fifth.
    EXPECT_FALSE(SwatchTakesATap(20));
    WatchColourVideo(6);
    EXPECT_EQ(game.Prefs().GetInt("UnlockedColors"), 5);
    EXPECT_FALSE(game.IsShown("ColorVideo"));
    game.Tap("ColorPanel/Color 20");
    EXPECT_EQ(game.Prefs().GetInt("Color"), 20);

    // A fresh start must find both the five credits and the chosen colour in the store.
    game.Launch();
    game.Tap("Page_0/Colors");
    EXPECT_FALSE(game.IsShown("ColorVideo"));
    EXPECT_EQ(game.Sprite("ColorPanel/Color 20"), "swatch_active");
    for (int swatch : {12, 23}) EXPECT_TRUE(SwatchTakesATap(swatch)) << swatch;
    game.Tap("ColorPanel/Color 23");
    EXPECT_EQ(game.Prefs().GetInt("Color"), 23);
}

} // namespace
