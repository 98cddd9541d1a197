/*
 * Tests the sticky banner: the size it works out, the safe-area events it sends, the news it logs
 * and the room a fitted panel makes for it. Most tests build the banner directly on the phone's
 * network, and the last goes through the controller. A banner sends its height from its
 * constructor and reports after the load whether it is shown, so listeners must subscribe before
 * it is made.
 */
#include "ads/ads_world.h"
#include "ads/sticky_banner_ad.h"
#include "core/screen_fit/safe_area_fit.h"
#include "engine/base/log.h"
#include "event_bus/subscription.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(StickyBannerAd, AnnouncesItsHeightBeforeLoadingThenWhetherItIsShown) {
    struct Case {
        double fillRate;
        std::string update;
        std::string logged;
    };
    for (const auto& [fillRate, update, logged] : std::vector<Case>{
             {1, "OnUpdateOffset(true)", "AdLoaded event received"},
             {0, "OnUpdateOffset(false)",
              "AdFailedToLoad event received with message: No fill: the test network fills 0% of requests"},
         }) {
        engine::LogCapture log;
        AdsWorld phone(AdsWorld::TestSettings(fillRate, 1));
        SafeAreaOffsetJournal fitter;
        Subscription subscription(&fitter);
        StickyBannerAd banner(phone.Network(), phone.settings);
        // No frame has run yet, so this event comes from the constructor. The height is sent as
        // the top offset.
        EXPECT_EQ(fitter.Events, std::vector<std::string>{"OnChange(168, 0, 0, 0)"}) << fillRate;
        EXPECT_TRUE(log.Contains("[Ads] 168 1079 Sticky")) << fillRate;
        EXPECT_FALSE(banner.IsBannerShowing());

        phone.StepSeconds(1);
        // The whole list is compared, so the height must not be announced a second time when the
        // load ends.
        EXPECT_EQ(fitter.Events, (std::vector<std::string>{"OnChange(168, 0, 0, 0)", update})) << fillRate;
        EXPECT_TRUE(log.Contains(logged)) << fillRate;
        EXPECT_EQ(banner.IsBannerShowing(), fillRate == 1);
        EXPECT_EQ(phone.BannerStrips().size(), fillRate == 1 ? 1u : 0u);
        phone.StepSeconds(10);
        EXPECT_EQ(fitter.Events.size(), 2u) << "a failed banner is not retried";
    }
}

TEST(StickyBannerAd, LogsTheBannersOtherNews) {
    struct Case {
        bool impressionData;
        std::string impression;
    };
    for (const auto& [impressionData, impression] : std::vector<Case>{
             {true,
              R"(HandleImpression event received with data: {"network":"test","adUnitId":"test-banner",)"
              R"("format":"banner","revenue":0})"},
             {false, "HandleImpression event received with data: null"},
         }) {
        engine::Settings settings = AdsWorld::TestSettings();
        settings.TestAds.ImpressionData = impressionData;
        engine::LogCapture log;
        AdsWorld phone(settings);
        StickyBannerAd banner(phone.Network(), phone.settings);
        // Time for the banner to load and for its impression to be reported.
        phone.StepSeconds(1.25);
        EXPECT_TRUE(log.Contains(impression)) << impression;

        phone.Tap(*phone.BannerStrips().front()->FindChild("Strip"));
        // The tap takes the player out of the game and back, and this second covers both.
        phone.StepSeconds(1);
        std::vector<std::string> lines;
        for (const auto& text : log.Texts())
            if (text.ends_with("Application event received") || text.starts_with("AdClicked"))
                lines.push_back(text);
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"AdClicked event received", "LeftApplication event received",
                                            "ReturnedToApplication event received"}));
    }
}

// The size is worked out from the screen at each call, not kept from the constructor: no frame
// runs between the resize and the second answer.
TEST(StickyBannerAd, TheSizeFollowsTheSafeAreaWhenAskedAgain) {
    AdsWorld phone(AdsWorld::TestSettings(), "desktop");
    StickyBannerAd banner(phone.Network(), phone.settings);
    // At 96 dpi, 450 pixels are 750 dp and 54 pixels are 90 dp.
    EXPECT_EQ(banner.GetBannerSize(), (engine::Vector2{450, 54}));
    // The window made narrower: 300 px at 96 dpi are 500 dp, so 78 dp or 47 px tall.
    phone.screen.SetSize(300, 800);
    EXPECT_EQ(banner.GetBannerSize(), (engine::Vector2{300, 47}));
}

// The banner's room reaches a fitted panel through the bus: its top edge moves down by the banner's height
// once the banner has loaded, and only then.
TEST(StickyBannerAd, ALoadedBannerPushesTheFittedPanelsTopDownByItsHeight) {
    struct Case {
        double fillRate;
        float top;
    };
    // pixel-notch: the safe area's top is at 2204 of 2340 pixels, the banner 168 pixels tall.
    for (const auto& [fillRate, top] : std::vector<Case>{{1, 2204 - 168}, {0, 2204}}) {
        AdsWorld phone(AdsWorld::TestSettings(fillRate, 1));
        AdsController& ads = phone.BootAds();
        auto& panel = phone.world.ActiveScene()->CreateRoot("Canvas").CreateChild("SafeArea");
        auto& fit = panel.AddComponent<SafeAreaFit>();
        // Lets the panel settle on the plain safe area before a banner is asked for.
        phone.StepFrames(1);
        const auto& rect = engine::RectTransform::Of(panel);
        // Anchors are fractions of the screen's height: 2204 / 2340 is about 0.942.
        EXPECT_FLOAT_EQ(rect.AnchorMax().y, 2204.0f / 2340);

        ads.ShowBanner({}, {0, 0}, {});
        // The panel takes in the height at once, as a negative offset, but its anchor waits for
        // the event that says the banner is shown.
        EXPECT_FLOAT_EQ(fit.BannerOffsetRect().height, -168);
        EXPECT_FLOAT_EQ(rect.AnchorMax().y, 2204.0f / 2340) << "the room is only kept once the banner shows";

        phone.StepSeconds(1);
        // With a fill, (2204 - 168) / 2340 is about 0.870. Without one the top stays at 0.942,
        // although the height was announced.
        EXPECT_FLOAT_EQ(rect.AnchorMax().y, top / 2340) << fillRate;
        // The banner takes its room from the top alone, so the bottom edge stays at 63 pixels in
        // both cases.
        EXPECT_FLOAT_EQ(rect.AnchorMin().y, 63.0f / 2340) << fillRate;
    }
}
