/*
 * Tests the advertising module from its start to its requests: when it counts as initialized, what
 * decides whether a request goes on, and what becomes of banners. Requests go in through
 * AdsController, and the outcome is read from the provider's slots and current banner, the phone's
 * screen, the log and the safe-area events. Except where a request before init is the point,
 * BootAds must come first, as it gives the controller its plugin.
 */
#include "ads/ads_controller.h"
#include "ads/ads_not_supported_error.h"
#include "ads/ads_provider.h"
#include "ads/ads_world.h"
#include "ads/main_menu_banner.h"
#include "engine/base/log.h"
#include "event_bus/subscription.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const AdsProvider& Provider(const AdsController& ads) {
    return dynamic_cast<const AdsProvider&>(*ads.CurrentAdsPlugin());
}

} // namespace

// Initialization does not wait for ads: the module is ready when BootAds returns, with both slots
// still empty, and a second later both are filled.
TEST(AdsController, CompletesWithinItsInitAndTheSlotsGoOnLoading) {
    engine::LogCapture log;
    AdsWorld phone;
    AdsController& ads = phone.BootAds();
    EXPECT_TRUE(AdsController::Initialized());
    EXPECT_EQ(&AdsController::Instance(), &ads);
    EXPECT_TRUE(log.Contains("AdsController initialized! "));
    EXPECT_FALSE(Provider(ads).GetInterstitialSlot()->HasInterstitial());
    EXPECT_FALSE(Provider(ads).GetRewardedSlot()->HasRewardedAd());

    phone.StepSeconds(1);
    EXPECT_TRUE(Provider(ads).GetInterstitialSlot()->HasInterstitial());
    EXPECT_TRUE(Provider(ads).GetRewardedSlot()->HasRewardedAd());
}

// A value authored on the controller wins over the settings, which count only when none is
// authored. For example, authored false with settings true shows nothing.
TEST(AdsController, TheSwitchDecidesWhetherARequestGoesOnAndTheLogSaysWhich) {
    struct Case {
        std::optional<bool> authored;
        bool fromSettings;
        bool shows;
    };
    for (const auto& [authored, fromSettings, shows] : std::vector<Case>{
             {std::nullopt, true, true},
             {std::nullopt, false, false},
             {false, true, false},
             {true, false, true},
         }) {
        const std::string label = fmt::format("authored {} settings {}",
                                              authored ? fmt::format("{}", *authored) : "-", fromSettings);
        engine::Settings settings = AdsWorld::TestSettings();
        settings.IsCanShowAds = fromSettings;
        engine::LogCapture log;
        AdsWorld phone(settings);
        SafeAreaOffsetJournal fitter;
        // Declared after the journal it is given, so it is destroyed before the journal is.
        Subscription subscription(&fitter);
        AdsController& ads = phone.BootAds(authored);
        EXPECT_EQ(ads.IsCanShowAds(), shows) << label;
        // Gives both slots time to load, so with the switch on each show below has an ad ready.
        phone.StepSeconds(1);

        ads.ShowBanner({}, {0, 0}, {});
        ads.ShowInterstitial({}, {});
        // The log tells whether the request is ignored, not whether it goes on, so the word is the
        // opposite of `shows`.
        const std::string ignored = shows ? "False" : "True";
        EXPECT_TRUE(log.Contains("[Ads] Trying to show interstitial (" + ignored + ")")) << label;
        EXPECT_EQ(phone.TestAd() != nullptr, shows) << label;
        EXPECT_EQ(Provider(ads).CurrentBanner() != nullptr, shows) << label;
        // A banner announces its height as soon as it is made, so the journal stays empty only if
        // no banner was made.
        EXPECT_EQ(fitter.Events.empty(), !shows) << label;
        // The interstitial has to go first, because an ad on the screen keeps the rewarded one
        // from showing.
        if (shows) phone.TapClose();

        bool rewarded = false;
        ads.ShowRewarded({}, [&] { rewarded = true; });
        EXPECT_TRUE(log.Contains("[Ads] Trying to show rewarded (" + ignored + ")")) << label;
        EXPECT_EQ(phone.TestAd() != nullptr, shows) << label;
        // Five seconds let the ad reach its payout, and the two frames after them leave room for
        // the reward to be delivered.
        if (shows) phone.StepSeconds(5);
        phone.StepFrames(2);
        EXPECT_EQ(rewarded, shows) << label;
    }
}

TEST(AdsController, ARequestBeforeInitIsIgnoredAsIfAdsWereOff) {
    engine::LogCapture log;
    AdsWorld phone;
    // Added by hand without the module manager, so init never runs and there is no plugin to pass
    // a request to.
    auto& ads = phone.world.ActiveScene()->CreateRoot("AdsController").AddComponent<AdsController>();
    ads.ShowInterstitial({}, {});
    ads.ShowBanner({}, {0, 0}, {});
    EXPECT_TRUE(log.Contains("[Ads] Trying to show interstitial (True)"));
    EXPECT_EQ(ads.CurrentAdsPlugin(), nullptr);
    EXPECT_TRUE(phone.BannerStrips().empty());
}

TEST(AdsController, HidingTheBannerIsAWarningAndDestroyingItFailsToTheCaller) {
    engine::LogCapture log;
    AdsWorld phone;
    AdsController& ads = phone.BootAds();
    ads.ShowBanner({}, {0, 0}, {});
    phone.StepSeconds(1);

    ads.HideBanner();
    // The capture has run since before boot, so the count also proves that boot and the banner's
    // loading gave no warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("There are no active banners"));
    // The error passes through the controller to the caller, so code that destroys a banner must
    // be ready to catch it.
    EXPECT_THROW(ads.DestroyBanner(), AdsNotSupportedError);
    EXPECT_EQ(phone.BannerStrips().size(), 1u) << "the banner stays on the screen";
}

TEST(AdsProvider, EachBannerRequestMakesAnotherBannerAndKeepsTheEarlierOnes) {
    AdsWorld phone;
    AdsController& ads = phone.BootAds();
    EXPECT_EQ(Provider(ads).CurrentBanner(), nullptr);
    EXPECT_EQ(ads.CurrentAdsPlugin()->GetBannerSize(), engine::Vector2{});
    ads.ShowBanner({}, {10, 20}, "menu");
    const StickyBannerAd* first = Provider(ads).CurrentBanner();
    ads.ShowBanner({}, {0, 0}, {});
    // The first banner is kept, so the two addresses can be compared. A caller that asks again
    // adds a strip and does not replace the old one.
    EXPECT_NE(Provider(ads).CurrentBanner(), first);
    phone.StepSeconds(1);
    EXPECT_EQ(phone.BannerStrips().size(), 2u);
    // Width first, then height, in pixels. Before the first request the same call gave a zero
    // size.
    EXPECT_EQ(ads.CurrentAdsPlugin()->GetBannerSize(), (engine::Vector2{1079, 168}));
}

TEST(MainMenuBanner, AsksForTheBannerWhenItsScreenStarts) {
    for (bool isCanShowAds : {true, false}) {
        AdsWorld phone;
        AdsController& ads = phone.BootAds(isCanShowAds);
        phone.world.ActiveScene()->CreateRoot("MainMenu").AddComponent<MainMenuBanner>();
        EXPECT_EQ(Provider(ads).CurrentBanner(), nullptr) << "not before the screen starts";
        // Adding the component asks for nothing; the request comes with the first frame.
        phone.StepFrames(1);
        EXPECT_EQ(Provider(ads).CurrentBanner() != nullptr, isCanShowAds);
        phone.StepSeconds(1);
        EXPECT_EQ(phone.BannerStrips().size(), isCanShowAds ? 1u : 0u);
    }
}
