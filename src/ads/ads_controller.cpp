/*
 * Gates ad requests before they reach the provider that Init creates. A show request goes on only
 * when the provider exists and the switch is on; otherwise its actions are dropped without being
 * run. Hiding and destroying a banner skip the switch and need only the provider.
 */
#include "ads/ads_controller.h"

#include "ads/ads_provider.h"
#include "engine/base/log.h"
#include "engine/services/settings.h"

#include <exception>
#include <stdexcept>

namespace {

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

void AdsController::Init() {
    // Tests whether a value was set, not whether it is true, so an authored false survives the
    // settings.
    if (!isCanShowAds) isCanShowAds = engine::Settings::Of(GetWorld()).IsCanShowAds;
    currentAdsPlugin = std::make_unique<AdsProvider>(GetWorld());
    currentAdsPlugin->Initialize([this] { MarkAsInitialized(); });
}

void AdsController::ShowBanner(Action onShow, BannerPosition position, std::string_view placementName) {
    if (CanShow()) currentAdsPlugin->ShowBanner(std::move(onShow), position, placementName);
}

void AdsController::ShowInterstitial(Action onShown, Action onClosed) {
    // The bracketed word is True when the request will be dropped.
    engine::Log::Info("[Ads] Trying to show interstitial ({})", BoolText(!CanShow()));
    if (CanShow()) currentAdsPlugin->ShowInterstitial(std::move(onShown), std::move(onClosed));
}

void AdsController::ShowRewarded(Action onClose, Action onReward) {
    engine::Log::Info("[Ads] Trying to show rewarded ({})", BoolText(!CanShow()));
    if (CanShow()) currentAdsPlugin->ShowRewarded(std::move(onClose), std::move(onReward));
}

// Returns early only after a successful hide; a missing provider and a caught exception both reach
// the warning.
void AdsController::HideBanner() {
    try {
        if (currentAdsPlugin) {
            currentAdsPlugin->HideBanner();
            return;
        }
    } catch (const std::exception&) {
        // The provider cannot hide banners; to the caller that is the same as having none to hide.
    }
    engine::Log::Warning("There are no active banners");
}

void AdsController::DestroyBanner() {
    if (!currentAdsPlugin) throw std::logic_error("The ads provider is not set up");
    currentAdsPlugin->DestroyBanner();
}
