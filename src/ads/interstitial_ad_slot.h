#pragma once

#include "engine/ads_sdk/ad_values.h"
#include "engine/ads_sdk/full_screen_ad_loader.h"
#include "engine/ads_sdk/interstitial_ad.h"

#include <memory>
#include <string>

namespace engine {
class AdNetwork;
struct Settings;
} // namespace engine

// Keeps one interstitial loaded: it requests one when it is made and a new one after each is closed or
// fails to show. A failed load is not retried.
class InterstitialAdSlot {
  public:
    InterstitialAdSlot(engine::AdNetwork& network, const engine::Settings& settings);
    InterstitialAdSlot(const InterstitialAdSlot&) = delete;
    InterstitialAdSlot& operator=(const InterstitialAdSlot&) = delete;

    // Shows the held interstitial; nothing without one.
    void Show();
    // Whether an interstitial is held (ready, or on the screen).
    bool HasInterstitial() const { return interstitial != nullptr; }

  private:
    void RequestInterstitial();
    void HandleAdLoaded(std::unique_ptr<engine::InterstitialAd> loaded);
    void DestroyInterstitial();

    std::string adUnitId;
    std::unique_ptr<engine::InterstitialAdLoader> interstitialAdLoader;
    std::unique_ptr<engine::InterstitialAd> interstitial;
};
