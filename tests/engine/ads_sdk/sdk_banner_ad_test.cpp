/*
 * Checks the size of sticky banners and the life of a loaded one on the simulated phone. A size
 * starts from a width in dp, gets its height from that width and is then turned into pixels by the
 * density of the screen. The display tests load a banner with such a size, step past the 1 s load
 * delay, show it and inspect the objects in the ad layer or the order of the callbacks.
 */
#include "engine/ads_sdk/ad_phone.h"
#include "engine/ads_sdk/ad_screen_utils.h"
#include "engine/ads_sdk/banner_ad.h"
#include "engine/ads_sdk/banner_ad_size.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The height is width / 6.4 rounded to the nearest whole dp and then held between 50 and 90: 420 /
// 6.4 is 65.6 and gives 66, 200 / 6.4 is 31 and is raised to 50, and 800 / 6.4 is 125 and is
// lowered to 90.
TEST(StickyBannerSize, IsASixPointFourthOfTheWidthBetweenFiftyAndNinetyDp) {
    const engine::Screen phone(*engine::DeviceProfile::Find("pixel-notch"));
    struct Case {
        int widthDp, heightDp;
    };
    for (const auto& [widthDp, heightDp] : std::vector<Case>{
             {0, 50}, {200, 50}, {320, 50}, {360, 56}, {411, 64}, {420, 66}, {576, 90}, {800, 90}}) {
        const auto size = engine::BannerAdSize::StickySize(phone, widthDp);
        EXPECT_EQ(size.WidthDp, widthDp);
        EXPECT_EQ(size.HeightDp, heightDp) << widthDp;
        EXPECT_EQ(engine::BannerSizeTypeName(size.Type), "Sticky");
    }
}

TEST(StickyBannerSize, ComesInTheScreensPixelsForTheSafeAreasWidth) {
    struct Case {
        std::string device;
        int widthDp, width, height;
    };
    for (const auto& [device, widthDp, width, height] : std::vector<Case>{
             // 420 dpi: 2.625 px per dp; 1080 px are 411 whole dp.
             {"pixel-notch", 411, 1079, 168},
             // 460 dpi: 2.875 px per dp.
             {"iphone-island", 410, 1179, 184},
             // The landscape safe area is 2202 px wide: 765 dp, and the banner stops at 90 dp.
             {"phone-landscape", 765, 2199, 259},
             // A desktop window is taken to be 96 dpi: 450 px are 750 dp.
             {"desktop", 750, 450, 54},
         }) {
        const engine::Screen screen(*engine::DeviceProfile::Find(device));
        const int dp =
            engine::AdScreenUtils::ConvertPixelsToDp(screen, static_cast<int>(screen.SafeArea().width));
        const auto size = engine::BannerAdSize::StickySize(screen, dp);
        EXPECT_EQ(dp, widthDp) << device;
        EXPECT_EQ(size.Width, width) << device;
        EXPECT_EQ(size.Height, height) << device;
    }
}

// Heights count from the bottom of the window, so the top of the safe area is 63 + 2141 = 2204.
// Anchors are fractions of the whole window, not of the safe area.
TEST(TestBanner, ShowsAStripCentredAtTheTopOrTheBottomOfTheSafeArea) {
    struct Case {
        engine::AdPosition position;
        float bottom, top;
    };
    // pixel-notch: safe area (0, 63, 1080, 2141) on 1080 x 2340; a 411 dp banner is 1079 x 168 px.
    for (const auto& [position, bottom, top] : std::vector<Case>{
             {engine::AdPosition::TopCenter, 2204 - 168, 2204},
             {engine::AdPosition::BottomCenter, 63, 63 + 168},
         }) {
        AdPhone phone;
        engine::BannerAd banner(phone.Network(), "test-banner",
                                engine::BannerAdSize::StickySize(phone.screen, 411), position);
        banner.LoadAd({});
        banner.Show();
        EXPECT_EQ(banner.Strip(), nullptr) << "nothing to show before it has loaded";
        phone.StepSeconds(1);
        ASSERT_TRUE(banner.IsLoaded());
        banner.Show();
        ASSERT_NE(banner.Strip(), nullptr);
        const auto& strip = engine::RectTransform::Of(*banner.Strip()->FindChild("Strip"));
        // The 1079 px strip leaves 1 px of the 1080 free, half of it on each side.
        EXPECT_FLOAT_EQ(strip.AnchorMin().x, 0.5f / 1080);
        EXPECT_FLOAT_EQ(strip.AnchorMax().x, 1079.5f / 1080);
        EXPECT_FLOAT_EQ(strip.AnchorMin().y, bottom / 2340);
        EXPECT_FLOAT_EQ(strip.AnchorMax().y, top / 2340);
        EXPECT_EQ(phone.BannerStrips().size(), 1u);

        // Hiding only deactivates the object, so the same strip can be shown again; destroying the
        // banner takes it out of the ad layer at once.
        banner.Hide();
        EXPECT_FALSE(banner.Strip()->ActiveSelf());
        banner.Show();
        EXPECT_TRUE(banner.Strip()->ActiveSelf());
        banner.Destroy();
        EXPECT_TRUE(phone.BannerStrips().empty());
    }
}

// Each comparison covers the whole list, so it fixes both the order of the news and that nothing
// is reported twice.
TEST(TestBanner, ATapIsAClickThatLeavesForTheAdvertiserAndComesBack) {
    AdPhone phone;
    engine::BannerAd banner(phone.Network(), "test-banner",
                            engine::BannerAdSize::StickySize(phone.screen, 411),
                            engine::AdPosition::TopCenter);
    std::vector<std::string> news;
    banner.OnAdClicked = [&] { news.push_back("clicked"); };
    banner.OnLeftApplication = [&] { news.push_back("left"); };
    banner.OnReturnedToApplication = [&] { news.push_back("returned"); };
    // The data is present because the phone's default settings switch impression data on.
    banner.OnImpression = [&](const std::optional<engine::ImpressionData>& data) {
        news.push_back(data ? "impression" : "impression null");
    };
    banner.LoadAd({});
    phone.StepSeconds(1);
    banner.Show();
    phone.StepFrames(1);
    EXPECT_EQ(news, std::vector<std::string>{"impression"});

    // A tap takes two frames, one for the press and one for the release. The click and the leaving
    // are reported together in the frame after it, and the return one frame later.
    phone.Tap(*banner.Strip()->FindChild("Strip"));
    EXPECT_EQ(news, std::vector<std::string>{"impression"}) << "the news of a tap comes in a later frame";
    phone.StepFrames(1);
    EXPECT_EQ(news, (std::vector<std::string>{"impression", "clicked", "left"}));
    phone.StepFrames(1);
    EXPECT_EQ(news, (std::vector<std::string>{"impression", "clicked", "left", "returned"}));
}
