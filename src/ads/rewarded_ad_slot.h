#pragma once

#include "ads/i_ads.h"
#include "engine/ads_sdk/ad_values.h"
#include "engine/ads_sdk/full_screen_ad_loader.h"
#include "engine/ads_sdk/rewarded_ad.h"

#include <memory>
#include <string>

namespace engine {
class AdNetwork;
struct Settings;
} // namespace engine

// Keeps one rewarded ad loaded, as the interstitial slot does, and runs the actions of the show in
// progress: the reward action when the ad pays, the close action when the player closes it.
class RewardedAdSlot {
  public:
    using Action = IAds::Action;

    RewardedAdSlot(engine::AdNetwork& network, const engine::Settings& settings);
    RewardedAdSlot(const RewardedAdSlot&) = delete;
    RewardedAdSlot& operator=(const RewardedAdSlot&) = delete;

    // Without a loaded ad nothing is shown and neither action is kept or run.
    void ShowRewardedAd(Action onClosed, Action rewardAction);
    // Whether a rewarded ad is held (ready, or on the screen).
    bool HasRewardedAd() const { return rewardedAd != nullptr; }

  private:
    void RequestRewardedAd();
    void HandleAdLoaded(std::unique_ptr<engine::RewardedAd> loaded);
    void HandleRewarded();
    void HandleDismissed();
    void DestroyRewardedAd();

    std::string adUnitId;
    std::unique_ptr<engine::RewardedAdLoader> rewardedAdLoader;
    std::unique_ptr<engine::RewardedAd> rewardedAd;
    Action onClosedAction;
    Action onRewardedAction;
};
