#pragma once

#include "engine/ads_sdk/full_screen_ad.h"

namespace engine {

// A full-screen ad between two moments of play; closing it is all the player does.
class InterstitialAd final : public FullScreenAd {
  public:
    InterstitialAd(AdNetwork& network, std::string adUnitId)
        : FullScreenAd(network, std::move(adUnitId), "Interstitial") {}
};

} // namespace engine
