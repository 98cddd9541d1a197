#include "ads/interstitial_ad_slot.h"

#include "engine/services/settings.h"

InterstitialAdSlot::InterstitialAdSlot(engine::AdNetwork& network, const engine::Settings& settings)
    : adUnitId(settings.InterstitialAdUnitId),
      interstitialAdLoader(std::make_unique<engine::InterstitialAdLoader>(network)) {
    interstitialAdLoader->OnAdLoaded = [this](std::unique_ptr<engine::InterstitialAd> loaded) {
        HandleAdLoaded(std::move(loaded));
    };
    // A failed load is left unanswered: the slot stays empty until the next start of the game.
    RequestInterstitial();
}

void InterstitialAdSlot::Show() {
    if (interstitial) interstitial->Show();
}

void InterstitialAdSlot::RequestInterstitial() {
    interstitialAdLoader->LoadAd(engine::AdRequestConfiguration{adUnitId});
}

void InterstitialAdSlot::HandleAdLoaded(std::unique_ptr<engine::InterstitialAd> loaded) {
    interstitial = std::move(loaded);
    // Clicks, shows and impressions need nothing of the slot.
    interstitial->OnAdFailedToShow = [this](const engine::AdError&) { DestroyInterstitial(); };
    interstitial->OnAdDismissed = [this] { DestroyInterstitial(); };
}

void InterstitialAdSlot::DestroyInterstitial() {
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    RequestInterstitial();
}
