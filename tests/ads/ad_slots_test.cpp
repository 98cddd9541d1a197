/*
 * Drives the interstitial and rewarded slots through AdsController on a simulated phone and checks
 * what reaches the screen, which of the game's actions run and how often the network was asked. A
 * test boots the module, steps time so that the first ads load, then shows and closes them. The
 * log capture is made before the phone, so it also holds the requests made during boot.
 */
#include "ads/ads_controller.h"
#include "ads/ads_provider.h"
#include "ads/ads_world.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const AdsProvider& Provider(const AdsController& ads) {
    // The cast to a reference throws std::bad_cast for another kind of plugin. The pointer is
    // dereferenced unchecked, so call this only after BootAds.
    return dynamic_cast<const AdsProvider&>(*ads.CurrentAdsPlugin());
}

// How many requests the network has filled or failed for the ad unit.
size_t Requests(const engine::LogCapture& log, const std::string& adUnitId) {
    size_t count = 0;
    for (const auto& text : log.Texts())
        if (text.starts_with("[Ad Network] " + adUnitId + ": ")) ++count;
    return count;
}

// The game's actions of one show, counted.
struct Actions {
    int closed = 0;
    int rewarded = 0;
    AdsController::Action OnClose() {
        // The lambda keeps this object's address, so the object must stay in place for as long as
        // an ad may still call it.
        return [this] { ++closed; };
    }
    AdsController::Action OnReward() {
        return [this] { ++rewarded; };
    }
};

} // namespace

TEST(InterstitialAdSlot, AnInterstitialClosedByThePlayerIsReplacedAtOnce) {
    engine::LogCapture log;
    AdsWorld phone;
    AdsController& ads = phone.BootAds();
    phone.StepSeconds(1);
    EXPECT_EQ(Requests(log, "test-interstitial"), 1u);

    ads.ShowInterstitial({}, {});
    ASSERT_NE(phone.TestAd(), nullptr);
    phone.TapClose();
    phone.StepFrames(1);
    EXPECT_EQ(Requests(log, "test-interstitial"), 2u) << "a new interstitial is requested on the dismissal";
    EXPECT_FALSE(Provider(ads).GetInterstitialSlot()->HasInterstitial());

    ads.ShowInterstitial({}, {});
    EXPECT_EQ(phone.TestAd(), nullptr) << "nothing to show while the next one loads";
    phone.StepSeconds(1);
    ads.ShowInterstitial({}, {});
    EXPECT_NE(phone.TestAd(), nullptr);
}

TEST(InterstitialAdSlot, AFailedLoadLeavesTheSlotEmptyWithoutARetry) {
    engine::LogCapture log;
    // With a fill rate of 0 the network turns down each request.
    AdsWorld phone(AdsWorld::TestSettings(0, 1));
    AdsController& ads = phone.BootAds();
    // Thirty seconds would bring out a delayed retry; the count below stays at the one request
    // from boot.
    phone.StepSeconds(30);
    ads.ShowInterstitial({}, {});
    EXPECT_EQ(phone.TestAd(), nullptr);
    EXPECT_FALSE(Provider(ads).GetInterstitialSlot()->HasInterstitial());
    EXPECT_EQ(Requests(log, "test-interstitial"), 1u);
    EXPECT_TRUE(log.Contains("[Ad Network] test-interstitial: No fill"));
}

TEST(RewardedAdSlot, APaidOutAdRunsTheRewardOnceTheCloseOnceAndIsReplaced) {
    engine::LogCapture log;
    AdsWorld phone;
    AdsController& ads = phone.BootAds();
    phone.StepSeconds(1);
    Actions actions;
    ads.ShowRewarded(actions.OnClose(), actions.OnReward());
    // The reward falls due while the ad is still open: two seconds are too few, as the next test
    // shows, and 5.25 are enough. The close action waits for the tap.
    phone.StepSeconds(5.25);
    EXPECT_EQ(actions.rewarded, 1);
    EXPECT_EQ(actions.closed, 0);
    phone.TapClose();
    phone.StepFrames(1);
    EXPECT_EQ(actions.rewarded, 1);
    EXPECT_EQ(actions.closed, 1);
    EXPECT_EQ(Requests(log, "test-rewarded"), 2u);

    // Long enough for the replacement to load, and for a second run of either action to show up in
    // the counts.
    phone.StepSeconds(10);
    EXPECT_EQ(actions.rewarded, 1);
    EXPECT_EQ(actions.closed, 1);
    EXPECT_TRUE(Provider(ads).GetRewardedSlot()->HasRewardedAd());
}

TEST(RewardedAdSlot, AnAdClosedBeforeItsTimeRunsOnlyTheClose) {
    AdsWorld phone;
    AdsController& ads = phone.BootAds();
    phone.StepSeconds(1);
    Actions actions;
    ads.ShowRewarded(actions.OnClose(), actions.OnReward());
    phone.StepSeconds(2);
    phone.TapClose();
    // The wait goes well past the time at which the ad would have paid out, so a countdown still
    // running after the close would be caught.
    phone.StepSeconds(10);
    EXPECT_EQ(actions.rewarded, 0);
    EXPECT_EQ(actions.closed, 1);
}

TEST(RewardedAdSlot, AShowBeforeAnyAdHasLoadedDoesNothingNowOrLater) {
    for (double fillRate : {1.0, 0.0}) {
        AdsWorld phone(AdsWorld::TestSettings(fillRate, 1));
        AdsController& ads = phone.BootAds();
        Actions actions;
        // No time has passed since boot, so the slot is empty even at a fill rate of 1.
        ads.ShowRewarded(actions.OnClose(), actions.OnReward());
        EXPECT_EQ(phone.TestAd(), nullptr) << fillRate;
        phone.StepSeconds(12);
        EXPECT_EQ(phone.TestAd(), nullptr) << fillRate;
        // Both counters only go up, so a sum of 0 means that neither action ran.
        EXPECT_EQ(actions.rewarded + actions.closed, 0) << fillRate;
        EXPECT_EQ(Provider(ads).GetRewardedSlot()->HasRewardedAd(), fillRate == 1) << fillRate;
    }
}

TEST(RewardedAdSlot, AFailedShowRunsNeitherActionAndRequestsAnotherAd) {
    engine::LogCapture log;
    AdsWorld phone;
    AdsController& ads = phone.BootAds();
    phone.StepSeconds(1);
    // An interstitial on the screen keeps the rewarded ad from showing.
    ads.ShowInterstitial({}, {});
    Actions actions;
    ads.ShowRewarded(actions.OnClose(), actions.OnReward());
    phone.StepFrames(1);
    // The failed show uses up the loaded ad: the slot is empty and a second request follows the
    // one from boot.
    EXPECT_FALSE(Provider(ads).GetRewardedSlot()->HasRewardedAd());
    EXPECT_EQ(Requests(log, "test-rewarded"), 2u);

    // This closes the interstitial, which was given empty actions, so the counts must stay at 0.
    phone.TapClose();
    phone.StepSeconds(10);
    EXPECT_EQ(actions.rewarded + actions.closed, 0);
    EXPECT_TRUE(Provider(ads).GetRewardedSlot()->HasRewardedAd());
}
