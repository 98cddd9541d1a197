/*
 * Runs full-screen ads on a simulated phone and checks what the player sees against the news the
 * ad reports. A test builds an AdPhone, then a LoadedAd on it, which loads one ad and writes down
 * its callbacks with the frame they came in. The test then calls Show, steps or taps the phone,
 * and compares the overlay with the written lines. Show puts the overlay up within the call, but
 * its news comes in a later frame, so a test has to step before it reads News.
 */
#include "engine/ads_sdk/ad_phone.h"
#include "engine/ads_sdk/full_screen_ad_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A loaded ad of the kind, its news written down as it comes: "shown@6", "impression", "dismissed@9".
template <class TAd>
struct LoadedAd {
    // The load callback has to be in place before LoadAd, and the simulated second gives the load
    // time to finish. Listen dereferences ad, so it can only come after that step. The callbacks
    // capture this, so a LoadedAd must stay where it was built.
    explicit LoadedAd(AdPhone& phone) : phone(phone), loader(phone.Network()) {
        loader.OnAdLoaded = [this](std::unique_ptr<TAd> loaded) { ad = std::move(loaded); };
        loader.LoadAd({"test-ad"});
        phone.StepSeconds(1);
        Listen();
    }

    void Listen() {
        ad->OnAdShown = [this] { Note("shown"); };
        ad->OnAdImpression = [this](const std::optional<engine::ImpressionData>& data) {
            Note(data ? "impression " + data->RawData : "impression null");
        };
        ad->OnAdClicked = [this] { Note("clicked"); };
        ad->OnAdDismissed = [this] { Note("dismissed"); };
        ad->OnAdFailedToShow = [this](const engine::AdError& error) {
            Note("failed to show: " + error.Message);
        };
        // For other kinds of ad this branch is discarded at compile time, so they need no
        // OnRewarded member.
        if constexpr (std::is_same_v<TAd, engine::RewardedAd>)
            ad->OnRewarded = [this](const engine::Reward& reward) {
                Note(fmt::format("rewarded {} {}", reward.Amount, reward.Type));
            };
    }
    void Note(const std::string& what) {
        // The frame is read when the callback runs, so a line tells when the news was delivered,
        // not when its cause happened.
        News.push_back(fmt::format("{}@{}", what, phone.world.Time().FrameCount()));
    }

    // Borrowed, so the phone has to be declared before the LoadedAd and outlive it.
    AdPhone& phone;
    engine::FullScreenAdLoader<TAd> loader;
    std::unique_ptr<TAd> ad;
    std::vector<std::string> News;
};

std::string Countdown(AdPhone& phone) {
    // Works only while an ad is up: the overlay and the path below it are followed without a null
    // check.
    return phone.TestAd()->FindPath("SafeArea/Countdown")->template GetComponent<engine::Text>()->GetText();
}

std::string Hint(AdPhone& phone) {
    return phone.TestAd()->FindPath("SafeArea/Hint")->template GetComponent<engine::Text>()->GetText();
}

// How far the progress bar's fill reaches across its track, 0 to 1.
float ProgressDrawn(AdPhone& phone) {
    // The fill's right anchor is a fraction of the track's width, so it gives the progress without
    // any pixel sizes.
    return engine::RectTransform::Of(*phone.TestAd()->FindPath("SafeArea/Progress/Fill")).AnchorMax().x;
}

} // namespace

TEST(TestFullScreenAd, AnInterstitialCoversTheGameUntilThePlayerClosesItAndIsThenDismissed) {
    AdPhone phone;
    LoadedAd<engine::InterstitialAd> loaded(phone);
    ASSERT_TRUE(loaded.ad);
    // Read before Show, because the first news is expected exactly one frame after the call.
    const long shownIn = phone.world.Time().FrameCount();

    loaded.ad->Show();
    engine::GameObject* overlay = phone.TestAd();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveInHierarchy());
    EXPECT_TRUE(loaded.News.empty()) << "news comes in a later frame";
    // On top of everything: the middle of the screen is the ad's, so nothing of the game takes a tap.
    const engine::Vector2 middle{540, 1170};
    EXPECT_EQ(phone.events.ObjectUnder(middle), overlay->FindChild("Background"));
    EXPECT_EQ(phone.TestAd()->FindPath("SafeArea/Close/Label")->GetComponent<engine::Text>()->GetText(),
              "Close");

    // One frame would bring both lines; the other three show that neither is repeated.
    phone.StepFrames(4);
    const std::string raw = R"({"network":"test","adUnitId":"test-ad","format":"Interstitial","revenue":0})";
    EXPECT_EQ(loaded.News, (std::vector<std::string>{fmt::format("shown@{}", shownIn + 1),
                                                     fmt::format("impression {}@{}", raw, shownIn + 1)}));

    phone.TapClose();
    // The tap runs frames of its own, so the frame is read after it. The overlay is gone by now,
    // but the dismissal is reported one frame later.
    const long closedIn = phone.world.Time().FrameCount();
    EXPECT_EQ(phone.TestAd(), nullptr);
    phone.StepFrames(1);
    EXPECT_EQ(loaded.News.back(), fmt::format("dismissed@{}", closedIn + 1));
    EXPECT_EQ(loaded.News.size(), 3u);
}

TEST(TestFullScreenAd, ATapOnTheAdItselfIsAClickAndKeepsItUp) {
    AdPhone phone;
    LoadedAd<engine::InterstitialAd> loaded(phone);
    loaded.ad->Show();
    phone.StepFrames(1);
    // The shown and impression lines came with the first frame. With them cleared, the one line
    // expected below can only come from the tap.
    loaded.News.clear();
    phone.Tap(*phone.TestAd()->FindPath("SafeArea/Title"));
    phone.StepFrames(1);
    ASSERT_EQ(loaded.News.size(), 1u);
    EXPECT_TRUE(loaded.News[0].starts_with("clicked@"));
    EXPECT_NE(phone.TestAd(), nullptr);
}

TEST(TestFullScreenAd, ARewardedAdPaysOnlyOnceItHasRunItsTime) {
    struct Case {
        // Seconds between Show and the tap on Close.
        double closeAfter;
        std::string countdown;
        bool pays;
    };
    // A tap takes two frames of 0.25 s and closes the ad as the second begins, so closing after 4.5 s
    // lands on 5 s before the ad has seen its time, and closing after 4.75 s comes just too late.
    for (const auto& [closeAfter, countdown, pays] : std::vector<Case>{{2, "Reward in 3 s", false},
                                                                       {4.5, "Reward in 1 s", false},
                                                                       {4.75, "Reward in 1 s", true},
                                                                       {9, "Reward earned", true}}) {
        AdPhone phone;
        LoadedAd<engine::RewardedAd> loaded(phone);
        loaded.ad->Show();
        EXPECT_EQ(Countdown(phone), "Reward in 5 s") << closeAfter;
        // Game time stands still: the reward runs on real time.
        phone.world.Time().TimeScale = 0;
        phone.StepSeconds(closeAfter);
        // The time left is rounded up to whole seconds: after 4.5 s there is 0.5 s to go, which
        // reads as 1 s. After 4.75 s it still reads 1 s, yet the reward is paid, because the tap's
        // first frame brings the ad to 5 s before Close takes effect.
        EXPECT_EQ(Countdown(phone), countdown) << closeAfter;
        // The bar is drawn as of the last frame, at most a frame (a twentieth of the video) behind.
        EXPECT_NEAR(ProgressDrawn(phone), std::min(closeAfter / 5, 1.0), 0.05 + 1e-6) << closeAfter;
        EXPECT_EQ(Hint(phone).starts_with("The reward is yours"), countdown == "Reward earned") << closeAfter;
        phone.TapClose();
        phone.StepFrames(4);

        std::vector<std::string> kinds;
        // Keeps the text before the first space or "@", so "shown@6" becomes "shown" and a reward
        // line loses its amount, type and frame.
        for (const auto& line : loaded.News) kinds.push_back(line.substr(0, line.find_first_of("@ ")));
        // The order counts too: the reward is reported before the dismissal.
        const std::vector<std::string> paid{"shown", "impression", "rewarded", "dismissed"};
        const std::vector<std::string> unpaid{"shown", "impression", "dismissed"};
        EXPECT_EQ(kinds, pays ? paid : unpaid) << closeAfter;
    }
}

TEST(TestFullScreenAd, AnAdThatCannotShowSaysSoInALaterFrame) {
    AdPhone phone;
    LoadedAd<engine::InterstitialAd> first(phone);
    LoadedAd<engine::RewardedAd> second(phone);

    first.ad->Show();
    // The first ad still holds the screen, so this call fails. The failure is news like any other
    // and waits for the next frame.
    second.ad->Show();
    EXPECT_TRUE(second.News.empty());
    phone.StepFrames(1);
    EXPECT_EQ(second.News.size(), 1u);
    EXPECT_TRUE(second.News[0].starts_with("failed to show: Another full-screen ad is being shown@"));
    // An interstitial has no reward to count down to, so the empty value tells which of the two
    // ads is on screen.
    EXPECT_EQ(phone.TestAd()->GetComponent<engine::FullScreenAdView>()->SecondsToReward(), std::nullopt)
        << "the interstitial is still the one up";

    phone.TapClose();
    phone.StepFrames(1);
    first.News.clear();
    // An ad can be shown once. The screen is free again by now, so the failure comes from the used
    // ad and not from another one in the way.
    first.ad->Show();
    phone.StepFrames(1);
    ASSERT_EQ(first.News.size(), 1u);
    EXPECT_TRUE(first.News[0].starts_with("failed to show: The ad has been shown or destroyed already@"));
    EXPECT_EQ(phone.TestAd(), nullptr);
}

TEST(TestFullScreenAd, DestroyingAShownAdTakesItDownWithoutNews) {
    AdPhone phone;
    LoadedAd<engine::RewardedAd> loaded(phone);
    loaded.ad->Show();
    phone.StepFrames(1);
    loaded.News.clear();
    loaded.ad->Destroy();
    EXPECT_EQ(phone.TestAd(), nullptr);
    // Six seconds go past the 5 s a reward takes, so an ad still running unseen would have
    // reported it by now.
    phone.StepSeconds(6);
    EXPECT_TRUE(loaded.News.empty());
}

TEST(TestFullScreenAd, ImpressionsCarryNoDataWhenTheNetworkSendsNone) {
    engine::Settings settings = AdPhone::TestSettings();
    // Changed before the phone is built, since the settings are passed to its constructor. The
    // impression is still reported, only with an empty optional.
    settings.TestAds.ImpressionData = false;
    AdPhone phone(settings);
    LoadedAd<engine::InterstitialAd> loaded(phone);
    loaded.ad->Show();
    phone.StepFrames(1);
    ASSERT_EQ(loaded.News.size(), 2u);
    EXPECT_TRUE(loaded.News[1].starts_with("impression null@"));
}
