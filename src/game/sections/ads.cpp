#include "game/sections/ads.h"

void GameManager::GameUI::Ads::Load() {
    if (ui.Prefs().GetInt("DontShowRatePage") == 1) showRatePage = false;
}
