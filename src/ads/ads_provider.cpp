/*
 * Turns the facade's requests into calls on ad slots and banners built from the world's network
 * and settings. Initialize must run before a full-screen ad can show, while banners need no slot
 * and are created on request. Banner removal is refused by exception.
 */
#include "ads/ads_provider.h"

#include "ads/ads_not_supported_error.h"
#include "engine/ads_sdk/ad_network.h"
#include "engine/services/settings.h"

void AdsProvider::Initialize(Action actionAfterInit) {
    engine::AdNetwork& network = engine::AdNetwork::Of(world);
    const engine::Settings& settings = engine::Settings::Of(world);
    interstitialSlot = std::make_unique<InterstitialAdSlot>(network, settings);
    rewardedSlot = std::make_unique<RewardedAdSlot>(network, settings);
    // Runs before Initialize returns, with both slots already in place.
    if (actionAfterInit) actionAfterInit();
}

void AdsProvider::ShowInterstitial(Action, Action) {
    // The actions are discarded whether or not an ad shows.
    if (interstitialSlot && interstitialSlot->HasInterstitial()) interstitialSlot->Show();
}

void AdsProvider::ShowRewarded(Action onClosed, Action rewardAction) {
    if (rewardedSlot) rewardedSlot->ShowRewardedAd(std::move(onClosed), std::move(rewardAction));
}

void AdsProvider::ShowBanner(Action, BannerPosition, std::string_view) {
    // Appending makes the new banner the one GetBannerSize reports.
    banners.push_back(
        std::make_unique<StickyBannerAd>(engine::AdNetwork::Of(world), engine::Settings::Of(world)));
}

void AdsProvider::HideBanner() {
    throw AdsNotSupportedError("Hiding the banner is not supported");
}

void AdsProvider::DestroyBanner() {
    throw AdsNotSupportedError("Destroying the banner is not supported");
}

engine::Vector2 AdsProvider::GetBannerSize() {
    return banners.empty() ? engine::Vector2{} : banners.back()->GetBannerSize();
}
