/*
 * Chooses between the rate prompt and an interstitial after a report, with a count held in memory
 * and a stored opt-out that Load applies, and starts the rewarded videos.
 */
#include "game/sections/ads.h"

#include "ads/ads_controller.h"
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/page_codes.h"
#include "game/sections/menu.h"

void GameManager::GameUI::Ads::Load() {
    if (ui.Prefs().GetInt("DontShowRatePage") == 1) showRatePage = false;
}

void GameManager::GameUI::Ads::CheckForRate() {
    ++check;
    // Counts 1, 2 and 3 leave a remainder and end here; 4 % 4 is 0, so the fourth goes on to the
    // prompt.
    if (!showRatePage || check % reportsPerRatePage != 0) {
        AdsController::Instance().ShowInterstitial({}, {});
        return;
    }
    ui.Get<Menu>().ShowOrHidePage(GamePage::RatePrompt, true);
    showRatePage = false;
}

void GameManager::GameUI::Ads::ShowRewardAd() {
    AdsController::Instance().ShowRewarded({}, {});
}

void GameManager::GameUI::Ads::ShowColorVideoAd() {
    // The payout comes in a later frame, from the ads module that outlives this screen.
    const engine::ObjectRef<GameManager> screen(ui.Manager());
    AdsController::Instance().ShowRewarded({}, [screen] {
        if (GameManager* game = screen.Get())
            game->UI().AddColorVideo();
        else
            engine::Log::Warning("[Ads] a colour video paid out after its game screen had closed");
    });
}
