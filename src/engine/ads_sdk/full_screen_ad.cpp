/*
 * Takes a full-screen ad one way, from ready through showing to done. Show builds the view and
 * gives it callbacks for a click, a close and the end of the rewarded time, which lead back into
 * this object. Closing removes the view and posts the dismissal, while Destroy removes it and
 * posts nothing. Events go out through the network's Post, not from inside the call that caused
 * them.
 */
#include "engine/ads_sdk/full_screen_ad.h"

#include "engine/ads_sdk/ad_network.h"
#include "engine/ads_sdk/full_screen_ad_view.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

FullScreenAd::FullScreenAd(AdNetwork& network, std::string adUnitId, std::string_view format)
    : network(network), adUnitId(std::move(adUnitId)), format(format) {}

FullScreenAd::~FullScreenAd() {
    // An ad dropped while it is showing takes its view off the screen with it.
    RemoveView();
}

void FullScreenAd::Show() {
    AdNetwork* sdk = network.Get();
    if (!sdk) return;
    // Showing is refused as well as Done, so a second Show while the ad is up fails and leaves the
    // first one running.
    if (state != State::Ready) {
        FailToShow("The ad has been shown or destroyed already");
        return;
    }
    // The view is found by its object name on the network's ad layer, so an ad of another kind
    // blocks this one too. The state stays Ready, and Show can be tried again later.
    if (sdk->AdLayer().FindChild(FullScreenAdView::ObjectName)) {
        FailToShow("Another full-screen ad is being shown");
        return;
    }
    state = State::Showing;
    // The callbacks hold this reference, not a bare pointer, so a view that calls after the ad has
    // gone does nothing.
    const ObjectRef<FullScreenAd> self(this);
    view = FullScreenAdView::Build(sdk->AdLayer(), sdk->GetScreen(),
                                   {.Format = format,
                                    .AdUnitId = adUnitId,
                                    .RewardSeconds = RewardSeconds(),
                                    .OnClick =
                                        [self] {
                                            // The network can go while the view is still up, so it
                                            // is checked along with the ad.
                                            if (FullScreenAd* ad = self.Get(); ad && ad->network)
                                                ad->network->Post(*ad, 0, [ad] { ad->OnAdClicked.Raise(); });
                                        },
                                    .OnClose =
                                        [self] {
                                            if (FullScreenAd* ad = self.Get()) ad->Close();
                                        },
                                    .OnReward =
                                        [self] {
                                            if (FullScreenAd* ad = self.Get()) ad->RanItsTime();
                                        }});
    sdk->Post(*this, 0, [this] { OnAdShown.Raise(); });
    // The network runs its news itself, so it is there to tell the impression's data.
    sdk->Post(*this, 0, [this] { OnAdImpression.Raise(network->Impression(adUnitId, format)); });
}

void FullScreenAd::Destroy() {
    // Done also makes a later Show fail instead of building a new view.
    state = State::Done;
    RemoveView();
}

void FullScreenAd::FailToShow(std::string message) {
    if (AdNetwork* sdk = network.Get())
        sdk->Post(*this, 0,
                  [this, message = std::move(message)] { OnAdFailedToShow.Raise(AdError{message}); });
}

void FullScreenAd::Close() {
    state = State::Done;
    RemoveView();
    if (AdNetwork* sdk = network.Get()) sdk->Post(*this, 0, [this] { OnAdDismissed.Raise(); });
}

void FullScreenAd::RemoveView() {
    if (FullScreenAdView* shown = view.Get()) {
        // The view is a component of the ad's root object, so destroying that object removes the
        // canvas and everything on it.
        GameObject& object = shown->GetGameObject();
        object.GetWorld().Destroy(object);
    }
    view = nullptr;
}

} // namespace engine
