#include "game/sections/ads.h"

#include "ads/ads_controller.h"
#include "game/sections/menu.h"

void GameManager::GameUI::Ads::Load() {
    if (ui.Prefs().GetInt("DontShowRatePage") == 1) showRatePage = false;
}

void GameManager::GameUI::Ads::CheckForRate() {
    ++check;
    if (!showRatePage || check % 4 != 0) {
        AdsController::Instance().ShowInterstitial({}, {});
        return;
    }
    ui.Get<Menu>().ShowOrHidePage(7, true);
    showRatePage = false;
}
