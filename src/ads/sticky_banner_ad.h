#pragma once

#include "engine/ads_sdk/ad_values.h"
#include "engine/ads_sdk/banner_ad.h"
#include "engine/ads_sdk/banner_ad_size.h"
#include "engine/base/object.h"
#include "engine/math/vector2.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class AdNetwork;
struct Settings;
} // namespace engine

// The sticky banner across the top centre of the screen. It requests its banner when it is made and tells
// the safe-area fitters over the event bus how much room to leave for it: the banner's height before it
// loads, then whether the banner is shown.
class StickyBannerAd {
  public:
    StickyBannerAd(engine::AdNetwork& network, const engine::Settings& settings);
    StickyBannerAd(const StickyBannerAd&) = delete;
    StickyBannerAd& operator=(const StickyBannerAd&) = delete;

    // True from the banner's loaded news until a failed load.
    bool IsBannerShowing() const { return isBannerShowing; }
    // The sticky size for the safe area's width now: (width, height) in screen pixels.
    engine::Vector2 GetBannerSize() const;

  private:
    // The size for the safe area's width, taken in whole pixels and turned into dp.
    static engine::BannerAdSize StickySize(const engine::AdNetwork& sdk);
    void RequestBanner(engine::AdNetwork& sdk);
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const engine::AdRequestError& error);
    static void HandleImpression(const std::optional<engine::ImpressionData>& impressionData);

    engine::ObjectRef<engine::AdNetwork> network;
    std::string adUnitId;
    std::unique_ptr<engine::BannerAd> banner;
    bool isBannerShowing = false;
};
