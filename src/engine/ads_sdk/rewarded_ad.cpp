/*
 * Reads the reward time from the network's settings and, when that time has run, posts a default
 * Reward to the listeners.
 */
#include "engine/ads_sdk/rewarded_ad.h"

#include "engine/ads_sdk/ad_network.h"

namespace engine {

std::optional<double> RewardedAd::RewardSeconds() const {
    if (const AdNetwork* sdk = Network()) return sdk->GetSettings().RewardedSeconds;
    return std::nullopt;
}

void RewardedAd::RanItsTime() {
    if (AdNetwork* sdk = Network()) sdk->Post(*this, 0, [this] { OnRewarded.Raise(Reward{}); });
}

} // namespace engine
