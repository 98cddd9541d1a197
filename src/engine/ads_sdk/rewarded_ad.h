#pragma once

#include "engine/ads_sdk/full_screen_ad.h"

namespace engine {

// A full-screen ad that pays the player once it has run the network's rewarded time; closing it earlier
// pays nothing. Rewarded and dismissed come in the order they happen.
class RewardedAd final : public FullScreenAd {
  public:
    RewardedAd(AdNetwork& network, std::string adUnitId)
        : FullScreenAd(network, std::move(adUnitId), "Rewarded") {}

    AdEvent<Reward> OnRewarded;

  protected:
    std::optional<double> RewardSeconds() const override;
    void RanItsTime() override;
};

} // namespace engine
