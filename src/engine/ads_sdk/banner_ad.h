#pragma once

#include "engine/ads_sdk/ad_event.h"
#include "engine/ads_sdk/ad_values.h"
#include "engine/ads_sdk/banner_ad_size.h"
#include "engine/base/object.h"

#include <optional>
#include <string>

namespace engine {

class AdNetwork;
class GameObject;

// A banner of the test network. Its news comes in a later frame than the call that caused it: loaded or
// failed after LoadAd, an impression after Show, and a click with the trip to the advertiser and back
// when the player taps the strip.
class BannerAd final : public Object {
  public:
    BannerAd(AdNetwork& network, std::string adUnitId, BannerAdSize size, AdPosition position);
    ~BannerAd() override;
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    AdEvent<> OnAdLoaded;
    AdEvent<AdRequestError> OnAdFailedToLoad;
    AdEvent<> OnLeftApplication;
    AdEvent<> OnReturnedToApplication;
    AdEvent<> OnAdClicked;
    AdEvent<std::optional<ImpressionData>> OnImpression;

    void LoadAd(const AdRequest& request);
    // Puts a loaded banner on the screen; a banner that has not loaded has nothing to show.
    void Show();
    void Hide();
    // Takes the banner off the screen for good; it loads and shows nothing after this.
    void Destroy();

    const std::string& AdUnitId() const { return adUnitId; }
    const BannerAdSize& Size() const { return size; }
    bool IsLoaded() const { return loaded; }
    // The strip on the screen, or null while the banner is not shown.
    GameObject* Strip() const { return strip.Get(); }

  private:
    void Clicked();
    void RemoveStrip();

    ObjectRef<AdNetwork> network;
    std::string adUnitId;
    BannerAdSize size;
    AdPosition position;
    bool loaded = false;
    bool destroyed = false;
    ObjectRef<GameObject> strip;
};

} // namespace engine
