#pragma once

#include "engine/ads_sdk/ad_event.h"
#include "engine/ads_sdk/ad_network.h"
#include "engine/ads_sdk/ad_values.h"
#include "engine/ads_sdk/interstitial_ad.h"
#include "engine/ads_sdk/rewarded_ad.h"
#include "engine/base/object.h"

#include <memory>

namespace engine {

// Loads full-screen ads of one kind. Each LoadAd is answered in a later frame, after the network's load
// delay: a new ad that belongs to the handler, or the reason there is none. Nothing is answered once the
// loader is gone.
template <class TAd>
class FullScreenAdLoader final : public Object {
  public:
    explicit FullScreenAdLoader(AdNetwork& network) : network(network) {}
    FullScreenAdLoader(const FullScreenAdLoader&) = delete;
    FullScreenAdLoader& operator=(const FullScreenAdLoader&) = delete;

    AdEvent<std::unique_ptr<TAd>> OnAdLoaded;
    AdEvent<AdRequestError> OnAdFailedToLoad;

    void LoadAd(const AdRequestConfiguration& configuration) {
        AdNetwork* sdk = network.Get();
        if (!sdk) return;
        // The network answers from its own frame, so it is there to make the ad.
        sdk->RequestAd(*this, configuration.AdUnitId,
                       [this, adUnitId = configuration.AdUnitId](std::optional<AdRequestError> error) {
                           if (error)
                               OnAdFailedToLoad.Raise(std::move(*error));
                           else
                               OnAdLoaded.Raise(std::make_unique<TAd>(*network, adUnitId));
                       });
    }

  private:
    ObjectRef<AdNetwork> network;
};

using InterstitialAdLoader = FullScreenAdLoader<InterstitialAd>;
using RewardedAdLoader = FullScreenAdLoader<RewardedAd>;

} // namespace engine
