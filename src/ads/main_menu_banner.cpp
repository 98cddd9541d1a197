/*
 * Requests a banner through the facade, without callback or placement name.
 */
#include "ads/main_menu_banner.h"

#include "ads/ads_controller.h"

void MainMenuBanner::Start() {
    AdsController::Instance().ShowBanner({}, {0, 0}, {});
}
