#pragma once

#include "ads/i_ads.h"
#include "ads/interstitial_ad_slot.h"
#include "ads/rewarded_ad_slot.h"
#include "ads/sticky_banner_ad.h"

#include <memory>
#include <vector>

namespace engine {
class World;
}

// The one ads provider: the world's test ad network (engine::AdNetwork::Of) through a sticky banner, an
// interstitial slot and a rewarded slot, with the ad-unit ids of the world's settings.
class AdsProvider final : public IAds {
  public:
    explicit AdsProvider(engine::World& world) : world(world) {}

    // Makes both full-screen slots, which start loading at once, then runs the action.
    void Initialize(Action actionAfterInit) override;
    // Shows the interstitial if one has loaded; the actions are not used.
    void ShowInterstitial(Action onShown, Action onClosed) override;
    void ShowRewarded(Action onClosed, Action rewardAction) override;
    // Requests another sticky banner each time; the arguments are not used and earlier banners stay.
    void ShowBanner(Action onShow, BannerPosition position, std::string_view placementName) override;
    // Neither is supported: each throws AdsNotSupportedError.
    void HideBanner() override;
    void DestroyBanner() override;
    // The current banner's size; (0, 0) before the first banner.
    engine::Vector2 GetBannerSize() override;

    // Null until the first ShowBanner.
    const StickyBannerAd* CurrentBanner() const { return banners.empty() ? nullptr : banners.back().get(); }
    // Null until Initialize.
    const InterstitialAdSlot* GetInterstitialSlot() const { return interstitialSlot.get(); }
    const RewardedAdSlot* GetRewardedSlot() const { return rewardedSlot.get(); }

  private:
    engine::World& world;
    // The current banner is the last; the ones before it are still on the screen, as nothing removes them.
    std::vector<std::unique_ptr<StickyBannerAd>> banners;
    std::unique_ptr<InterstitialAdSlot> interstitialSlot;
    std::unique_ptr<RewardedAdSlot> rewardedSlot;
};
