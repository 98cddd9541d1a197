#pragma once

#include "engine/ads_sdk/ad_event.h"
#include "engine/ads_sdk/ad_values.h"
#include "engine/base/object.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AdNetwork;
class FullScreenAdView;

// A loaded full-screen ad of the test network; it shows once. Showing puts the test ad over the game at
// once; the news follows in later frames: shown and an impression, clicks, and dismissed when the player
// closes it. An ad that cannot show (shown before, destroyed, or another test ad is up) fails to show.
class FullScreenAd : public Object {
  public:
    ~FullScreenAd() override;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdEvent<> OnAdClicked;
    AdEvent<> OnAdShown;
    AdEvent<AdError> OnAdFailedToShow;
    AdEvent<std::optional<ImpressionData>> OnAdImpression;
    AdEvent<> OnAdDismissed;

    void Show();
    // Takes the ad off the screen without any news; it cannot be shown after this.
    void Destroy();

    const std::string& AdUnitId() const { return adUnitId; }
    // The test ad on the screen, or null while this ad is not shown.
    FullScreenAdView* View() const { return view.Get(); }

  protected:
    // `format` names the kind of ad on its screen and in its impressions.
    FullScreenAd(AdNetwork& network, std::string adUnitId, std::string_view format);

    AdNetwork* Network() const { return network.Get(); }
    // How long the ad must run before it pays; absent for one that pays nothing.
    virtual std::optional<double> RewardSeconds() const { return std::nullopt; }
    // Called once the ad has run its time.
    virtual void RanItsTime() {}

  private:
    enum class State { Ready, Showing, Done };

    void FailToShow(std::string message);
    void Close();
    void RemoveView();

    ObjectRef<AdNetwork> network;
    std::string adUnitId;
    std::string format;
    State state = State::Ready;
    ObjectRef<FullScreenAdView> view;
};

} // namespace engine
