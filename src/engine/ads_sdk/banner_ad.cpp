/*
 * Carries a test banner from request to removal. A successful answer to LoadAd sets the loaded
 * flag, Show needs that flag before it builds the strip, and a tap on the strip comes back through
 * Clicked. The events are posted through the network or raised from its answer. Destroy sets a
 * second flag that LoadAd, Show and a late answer check.
 */
#include "engine/ads_sdk/banner_ad.h"

#include "engine/ads_sdk/ad_network.h"
#include "engine/ads_sdk/banner_strip.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// How long the player stays with the advertiser after tapping the banner.
constexpr double advertiserVisitSeconds = 0.5;

} // namespace

BannerAd::BannerAd(AdNetwork& network, std::string adUnitId, BannerAdSize size, AdPosition position)
    : network(network), adUnitId(std::move(adUnitId)), size(size), position(position) {}

BannerAd::~BannerAd() {
    RemoveStrip();
}

void BannerAd::LoadAd(const AdRequest&) {
    AdNetwork* sdk = network.Get();
    if (!sdk || destroyed) return;
    sdk->RequestAd(*this, adUnitId, [this](std::optional<AdRequestError> error) {
        // Destroy may come between the request and its answer; without this check a late success
        // would mark the banner as loaded again.
        if (destroyed) return;
        // A failed reload clears the flag too, so Show then refuses even a banner that had loaded
        // before.
        loaded = !error;
        if (error)
            OnAdFailedToLoad.Raise(std::move(*error));
        else
            OnAdLoaded.Raise();
    });
}

void BannerAd::Show() {
    AdNetwork* sdk = network.Get();
    if (!sdk || destroyed) return;
    if (!loaded) {
        Log::Warning("[Ad Network] {}: the banner has not loaded, so there is nothing to show", adUnitId);
        return;
    }
    // A strip put away by Hide still exists, so it is switched back on instead of built twice.
    // This path posts no impression.
    if (GameObject* shown = strip.Get()) {
        shown->SetActive(true);
        return;
    }
    strip = BannerStrip::Build(sdk->AdLayer(), sdk->GetScreen(), size, position, adUnitId,
                               [self = ObjectRef<BannerAd>(this)] {
                                   // The strip's handler holds a reference that turns null with
                                   // the banner, so a later tap does nothing.
                                   if (BannerAd* banner = self.Get()) banner->Clicked();
                               });
    sdk->Post(*this, 0, [this] { OnImpression.Raise(network->Impression(adUnitId, "banner")); });
}

void BannerAd::Hide() {
    if (GameObject* shown = strip.Get()) shown->SetActive(false);
}

void BannerAd::Destroy() {
    destroyed = true;
    loaded = false;
    RemoveStrip();
}

void BannerAd::Clicked() {
    AdNetwork* sdk = network.Get();
    if (!sdk) return;
    sdk->Post(*this, 0, [this] { OnAdClicked.Raise(); });
    sdk->Post(*this, 0, [this] { OnLeftApplication.Raise(); });
    sdk->Post(*this, advertiserVisitSeconds, [this] { OnReturnedToApplication.Raise(); });
}

void BannerAd::RemoveStrip() {
    // After Destroy the reference is null, so the destructor's own call finds nothing to remove.
    if (GameObject* shown = strip.Get()) shown->GetWorld().Destroy(*shown);
    strip = nullptr;
}

} // namespace engine
