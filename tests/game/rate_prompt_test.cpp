#include "game_with_ads_test.h"

#include <optional>

namespace {

class RatePrompt : public GameWithAdsTest {
  protected:
    static constexpr std::string_view checkArea = "Page_2/Scroll/Viewport/InstructionsPanel/Button";

    size_t InterstitialRequests() { return LogLines("[Ads] Trying to show interstitial (False)"); }

    // One dictation drawn on the board and reported as right or not, as a letter for what followed: 'I' an
    // interstitial asked for and on the screen, 'i' one asked for that did not come up, 'R' the rate page
    // with no ad asked for, '?' anything else. An ad that came up is closed, as a player closes it.
    char Report(bool right) {
        // The player draws for a while; the next ad loads meanwhile.
        Wait(2);
        if (game.ActivePage() == 0) game.Tap("Page_0/Dictations");
        game.Tap("Page_1/DictationsList/0/B_S");
        const size_t asked = InterstitialRequests();
        game.Tap(std::string(checkArea) + (right ? "/Button" : "/Wrong"));
        // The moment of praise comes first, and nothing is asked for until it ends.
        if (InterstitialRequests() > asked || game.IsShown("Page_7") || !game.IsShown("Praise")) return '?';
        game.Tap("Praise/Panel/Image/Continue");
        const bool requested = InterstitialRequests() > asked;
        const bool ratePage = game.IsShown("Page_7");
        char seen = '?';
        if (requested && !ratePage) seen = TestAdShown() ? 'I' : 'i';
        if (ratePage && !requested) seen = 'R';
        if (TestAdShown()) CloseTestAd();
        return seen;
    }
    // Reports that alternate between right and not right; a rate page is answered "later".
    std::string Reports(int count) {
        std::string seen;
        for (int i = 0; i < count; ++i) {
            seen += Report(i % 2 == 0);
            if (game.IsShown("Page_7")) game.Tap("Page_7/Panel/Image/Later");
        }
        return seen;
    }
};

TEST_F(RatePrompt, TheFourthReportOfARunOffersTheRatePageAndEveryOtherAsksForAnInterstitial) {
    struct Case {
        const char* name;
        std::optional<int> dontShowRatePage;
        const char* reports;
    };
    for (const auto& [name, dontShowRatePage, reports] :
         std::vector<Case>{{"never answered", std::nullopt, "IIIRIIII"},
                           {"answered: rate or never", 1, "IIIIIIII"},
                           {"a stored value other than 1", 2, "IIIRIIII"}}) {
        game.Prefs().DeleteAll();
        if (dontShowRatePage) game.Prefs().SetInt("DontShowRatePage", *dontShowRatePage);
        LaunchWithAdsLoaded();
        EXPECT_EQ(Reports(8), reports) << name;
    }
}

TEST_F(RatePrompt, EachAnswerHidesThePageAndOnlyLaterOffersItAgainInTheNextRun) {
    struct Case {
        const char* button;
        bool storesDontShow;
        bool opensStorePage;
        const char* nextRun;
    };
    for (const auto& [button, storesDontShow, opensStorePage, nextRun] :
         std::vector<Case>{{"RateNow", true, true, "IIII"},
                           {"Later", false, false, "IIIR"},
                           {"Never", true, false, "IIII"}}) {
        game.Prefs().DeleteAll();
        game.Shell().Opened.clear();
        LaunchWithAdsLoaded();
        ASSERT_EQ(Reports(3), "III") << button;
        ASSERT_EQ(Report(true), 'R') << button;
        std::optional<int> storedWhenOpened;
        game.Shell().OnOpen = [this, &storedWhenOpened] {
            storedWhenOpened = game.Prefs().GetInt("DontShowRatePage");
        };

        game.Tap(std::string("Page_7/Panel/Image/") + button);
        if (game.IsShown("Gate")) game.PassGrownUpsGate();
        game.Shell().OnOpen = nullptr;
        EXPECT_FALSE(game.IsShown("Page_7")) << button;
        EXPECT_EQ(game.Prefs().HasKey("DontShowRatePage"), storesDontShow) << button;
        EXPECT_EQ(game.Prefs().GetInt("DontShowRatePage"), storesDontShow ? 1 : 0) << button;
        const std::vector<std::string> storePage{std::string(GameScreenHarness::StorePageUrl)};
        EXPECT_EQ(game.Shell().Opened, opensStorePage ? storePage : std::vector<std::string>{}) << button;
        // The answer is kept before the browser takes over, so a player who never comes back is not asked.
        EXPECT_EQ(storedWhenOpened, opensStorePage ? std::optional<int>(1) : std::nullopt) << button;

        LaunchWithAdsLoaded();
        EXPECT_EQ(Reports(4), nextRun) << button;
    }
}

TEST_F(RatePrompt, AReportWithoutAnyLoadedInterstitialAsksAndShowsNothing) {
    game.Settings().TestAds.FillRate = 0;
    LaunchWithAdsLoaded();
    EXPECT_EQ(Reports(5), "iiiRi");
    EXPECT_EQ(game.ShownPages(), std::vector<int>{1}) << "the list, with nothing over it";
}

TEST_F(RatePrompt, AMissingPageAddressIsLoggedOnceAndOpensNothing) {
    struct Case {
        const char* page;
        std::string engine::Settings::*address;
        bool noticeAccepted;
        std::vector<const char*> reach;
        const char* link;
    };
    for (const auto& [page, address, noticeAccepted, reach, link] : std::vector<Case>{
             {"store page", &engine::Settings::StorePage, true, {"Page_0/Settings"}, "Page_5/RateGame"},
             {"privacy policy",
              &engine::Settings::PrivacyPolicyPage,
              false,
              {},
              "PrivacyPolicyPage/Panel/Image/ReadPolicy"}}) {
        game.Prefs().DeleteAll();
        game.Prefs().SetInt("FirstLaunch", 1);
        game.Prefs().SetInt(GameManager::LanguageChosenKey, 1);
        game.Prefs().SetString("CountryIndex", "01");
        if (noticeAccepted) game.Prefs().SetInt("FirstPrivacyPolicy", 1);
        game.Log().Clear();
        const std::string kept = game.Settings().*address;
        game.Settings().*address = "";
        game.Launch();
        for (const char* path : reach) game.Tap(path);
        for (int tap = 0; tap < 3; ++tap) {
            game.Tap(link);
            game.PassGrownUpsGate();
        }
        game.Settings().*address = kept;

        EXPECT_EQ(LogLines(fmt::format("[Game] no {} address is set, so it cannot be opened", page)), 1u)
            << page;
        EXPECT_TRUE(game.Shell().Opened.empty()) << page;
    }
}

} // namespace
