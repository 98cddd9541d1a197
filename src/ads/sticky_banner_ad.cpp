/*
 * Requests a top banner as soon as it is constructed and keeps the screen layout informed through
 * the event bus. The banner's height is announced first, while loading has yet to succeed; the
 * load result then sends true or false to the same listeners. Showing waits for the loaded event,
 * and the remaining ad events are only logged.
 */
#include "ads/sticky_banner_ad.h"

#include "core/screen_fit/i_safe_area_offset.h"
#include "engine/ads_sdk/ad_network.h"
#include "engine/ads_sdk/ad_screen_utils.h"
#include "engine/base/log.h"
#include "engine/services/settings.h"
#include "event_bus/event_bus.h"

using EventBusSystem::EventBus;
using EventBusSystem::ISafeAreaOffset;

StickyBannerAd::StickyBannerAd(engine::AdNetwork& network, const engine::Settings& settings)
    : network(network), adUnitId(settings.BannerAdUnitId) {
    RequestBanner(network);
}

engine::Vector2 StickyBannerAd::GetBannerSize() const {
    // The size is worked out afresh from the current safe area, not read from the banner; without
    // a network it is (0, 0).
    const engine::AdNetwork* sdk = network.Get();
    if (!sdk) return {};
    const engine::BannerAdSize size = StickySize(*sdk);
    return {static_cast<float>(size.Width), static_cast<float>(size.Height)};
}

engine::BannerAdSize StickyBannerAd::StickySize(const engine::AdNetwork& sdk) {
    const engine::Screen& screen = sdk.GetScreen();
    // The cast drops the fraction, so a safe area 1079.6 pixels wide counts as 1079.
    const int widthPixels = static_cast<int>(screen.SafeArea().width);
    return engine::BannerAdSize::StickySize(screen,
                                            engine::AdScreenUtils::ConvertPixelsToDp(screen, widthPixels));
}

void StickyBannerAd::RequestBanner(engine::AdNetwork& sdk) {
    const engine::BannerAdSize size = StickySize(sdk);
    banner = std::make_unique<engine::BannerAd>(sdk, adUnitId, size, engine::AdPosition::TopCenter);
    engine::Log::Info("[Ads] {} {} {}", size.Height, size.Width, engine::BannerSizeTypeName(size.Type));
    const float top = static_cast<float>(size.Height);
    // Only the first of the four values is set, as the banner sits at the top.
    EventBus::RaiseEvent<ISafeAreaOffset>([top](ISafeAreaOffset& fitter) { fitter.OnChange(top, 0, 0, 0); });
    banner->LoadAd(engine::AdRequest{});

    // This handler and the next hold a raw pointer to this object, so it must stay at one address.
    // The provider keeps banners by unique_ptr, so its growing vector does not move them.
    banner->OnAdLoaded = [this] { HandleAdLoaded(); };
    banner->OnAdFailedToLoad = [this](const engine::AdRequestError& error) { HandleAdFailedToLoad(error); };
    banner->OnLeftApplication = [] { engine::Log::Info("LeftApplication event received"); };
    banner->OnReturnedToApplication = [] { engine::Log::Info("ReturnedToApplication event received"); };
    banner->OnAdClicked = [] { engine::Log::Info("AdClicked event received"); };
    banner->OnImpression = &StickyBannerAd::HandleImpression;
}

void StickyBannerAd::HandleAdLoaded() {
    engine::Log::Info("AdLoaded event received");
    banner->Show();
    isBannerShowing = true;
    EventBus::RaiseEvent<ISafeAreaOffset>([](ISafeAreaOffset& fitter) { fitter.OnUpdateOffset(true); });
}

// Sends only the switch; the height given earlier through OnChange is not sent again or reset.
void StickyBannerAd::HandleAdFailedToLoad(const engine::AdRequestError& error) {
    engine::Log::Info("AdFailedToLoad event received with message: {}", error.Message);
    EventBus::RaiseEvent<ISafeAreaOffset>([](ISafeAreaOffset& fitter) { fitter.OnUpdateOffset(false); });
    isBannerShowing = false;
}

void StickyBannerAd::HandleImpression(const std::optional<engine::ImpressionData>& impressionData) {
    engine::Log::Info("HandleImpression event received with data: {}",
                      impressionData ? impressionData->RawData : std::string("null"));
}
