#include "game/sections/ads.h"

#include "ads/ads_controller.h"
#include "core/modules/module_error.h"
#include "engine/scene/object.h"
#include "engine/services/log.h"
#include "game/sections/menu.h"

namespace {

// The facade module comes with the boot screen; a game screen opened without it shows no ads rather than
// failing the player's tap.
AdsController* Facade() {
    try {
        return &AdsController::Instance();
    } catch (const VeltorCore::ModuleError& error) {
        engine::Log::Warning("[Ads] {}", error.what());
        return nullptr;
    }
}

} // namespace

void GameManager::GameUI::Ads::Load() {
    if (ui.Prefs().GetInt("DontShowRatePage") == 1) showRatePage = false;
}

void GameManager::GameUI::Ads::CheckForRate() {
    ++check;
    if (!showRatePage || check % reportsPerRatePage != 0) {
        if (AdsController* ads = Facade()) ads->ShowInterstitial({}, {});
        return;
    }
    ui.Get<Menu>().ShowOrHidePage(7, true);
    showRatePage = false;
}

void GameManager::GameUI::Ads::ShowRewardAd() {
    if (AdsController* ads = Facade()) ads->ShowRewarded({}, {});
}

void GameManager::GameUI::Ads::ShowColorVideoAd() {
    AdsController* ads = Facade();
    if (!ads) return;
    // The payout comes in a later frame, from the ads module that outlives this screen.
    const engine::ObjectRef<GameManager> screen(ui.Manager());
    ads->ShowRewarded({}, [screen] {
        if (GameManager* game = screen.Get())
            game->UI().AddColorVideo();
        else
            engine::Log::Warning("[Ads] a colour video paid out after its game screen had closed");
    });
}
