#pragma once

#include "engine/ui/text.h"
#include "game_screen_test.h"

#include <algorithm>
#include <string>
#include <string_view>

// The game screen with the boot's advertising and the test ad network, on the harness's settings: every
// request fills after a second, a rewarded ad pays after five.
class GameWithAdsTest : public GameScreenTest {
  protected:
    static constexpr std::string_view testAd = "AdNetwork/TestAd";

    // Real time goes by in steps of a tenth of a second, as the ad network and the countdown read it.
    void Wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) game.Step(0.1);
    }

    // A later start in English, waiting until the first ads have loaded.
    void LaunchWithAdsLoaded() {
        LaunchAgainIn("01");
        Wait(2);
    }

    bool TestAdShown() const { return game.IsShown(testAd); }
    std::string Countdown() const { return game.Label(std::string(testAd) + "/SafeArea/Countdown"); }
    void CloseTestAd() { game.Tap(std::string(testAd) + "/SafeArea/Close"); }

    size_t LogLines(std::string_view text) {
        const auto lines = game.Log().Texts();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                                 [text](const std::string& line) { return line == text; }));
    }
    size_t RewardedRequests() { return LogLines("[Ads] Trying to show rewarded (False)"); }
};
