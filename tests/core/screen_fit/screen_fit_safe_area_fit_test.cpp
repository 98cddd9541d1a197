/*
 * Checks how SafeAreaFit anchors a panel to the safe area and makes room for a banner. Two events
 * reach it over the bus: OnChange announces the room for each edge, and OnUpdateOffset switches
 * that room on or off. The first frame after the component is added does the first fit, and later
 * switches move the anchors at once. Events that come before that frame are not lost but take
 * effect with it.
 */
#include "core/screen_fit/i_safe_area_offset.h"
#include "core/screen_fit/safe_area_fit.h"
#include "core/screen_fit/screen_fit_world.h"
#include "engine/base/log.h"
#include "event_bus/event_bus.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using EventBusSystem::EventBus;
using EventBusSystem::ISafeAreaOffset;

namespace {

// What the sticky banner raises.
void AnnounceBanner(float top, float bottom = 0, float left = 0, float right = 0) {
    // The order is top, bottom, left, right, so AnnounceBanner(150) asks for room at the top
    // alone.
    EventBus::RaiseEvent<ISafeAreaOffset>(
        [&](ISafeAreaOffset& fitter) { fitter.OnChange(top, bottom, left, right); });
}
void BannerShown(bool isBannerActive) {
    EventBus::RaiseEvent<ISafeAreaOffset>(
        [&](ISafeAreaOffset& fitter) { fitter.OnUpdateOffset(isBannerActive); });
}

// A portrait phone with a 80 px bar at the top.
const engine::DeviceProfile tallPhone = ScreenFitWorld::Phone(1080, 2400, {0, 0, 1080, 2320});

} // namespace

TEST(SafeAreaFit, AFullScreenSafeAreaFillsTheScreenEitherWay) {
    for (bool isCentered : {false, true}) {
        ScreenFitWorld phone(ScreenFitWorld::Phone(1080, 1920, {0, 0, 1080, 1920}));
        engine::GameObject& panel = phone.Panel();
        panel.AddComponent<SafeAreaFit>(isCentered);
        phone.StepFrame();
        ExpectAnchors(panel, {0, 0}, {1, 1}, isCentered ? "centred" : "plain");
    }
}

TEST(SafeAreaFit, ALoadedBannerMovesTheTopDownByItsHeightAndAFailedOneGivesTheRoomBack) {
    engine::LogCapture log;
    ScreenFitWorld phone(tallPhone);
    engine::GameObject& panel = phone.Panel();
    panel.AddComponent<SafeAreaFit>();
    phone.StepFrame();
    ExpectAnchors(panel, {0, 0}, {1, 2320.0f / 2400}, "before the banner");

    // An announcement alone moves nothing; the amount waits until the banner is reported as shown.
    // Then the top goes from 2320 to 2320 - 150 = 2170 px of 2400.
    AnnounceBanner(150);
    ExpectAnchors(panel, {0, 0}, {1, 2320.0f / 2400}, "requested");
    BannerShown(true);
    ExpectAnchors(panel, {0, 0}, {1, 2170.0f / 2400}, "loaded");
    BannerShown(false);
    ExpectAnchors(panel, {0, 0}, {1, 2320.0f / 2400}, "failed");

    std::vector<std::string> lines;
    // Only the prefixed lines are compared, in their exact order. The 150 px announced for the top
    // appear there as a height of -150.
    for (const auto& text : log.Texts())
        if (text.starts_with("[Ads 2] ")) lines.push_back(text);
    const std::string banner = "[Ads 2] (x:0.00, y:0.00, width:0.00, height:-150.00)";
    const std::string none = "[Ads 2] (x:0.00, y:0.00, width:0.00, height:0.00)";
    EXPECT_EQ(lines, (std::vector<std::string>{banner, banner, none, banner}));
}

TEST(SafeAreaFit, EachAnnouncedAmountMovesItsOwnEdgeInwards) {
    ScreenFitWorld phone(tallPhone);
    engine::GameObject& panel = phone.Panel();
    auto& fit = panel.AddComponent<SafeAreaFit>();
    phone.StepFrame();
    AnnounceBanner(10, 20, 30, 40);
    // Left and bottom go into x and y as they are, right and top into width and height with their
    // sign turned. Added to the safe area's edges, that gives 0 + 30, 0 + 20, 1080 - 40 = 1040 and
    // 2320 - 10 = 2310.
    EXPECT_EQ(fit.BannerOffsetRect(), engine::Rect(30, 20, -40, -10));
    EXPECT_EQ(fit.OffsetRect(), engine::Rect());
    BannerShown(true);
    ExpectAnchors(panel, {30.0f / 1080, 20.0f / 2400}, {1040.0f / 1080, 2310.0f / 2400});
}

TEST(SafeAreaFit, TheCentredFitInsetsBothSidesAndIgnoresTheBanner) {
    // The safe area runs from x 100 to 100 + 2300 = 2400, so only the left side is inset. Centring
    // repeats the 100 px on the right, which ends the panel at 2300.
    ScreenFitWorld phone(ScreenFitWorld::Phone(2400, 1080, {100, 0, 2300, 1080}));
    engine::GameObject& panel = phone.Panel();
    panel.AddComponent<SafeAreaFit>(true);
    phone.StepFrame();
    ExpectAnchors(panel, {100.0f / 2400, 0}, {2300.0f / 2400, 1});
    AnnounceBanner(150);
    BannerShown(true);
    ExpectAnchors(panel, {100.0f / 2400, 0}, {2300.0f / 2400, 1}, "with a banner");
}

TEST(SafeAreaFit, AnOffsetAnnouncedBeforeItsScreenStartsIsAppliedWhenItStarts) {
    ScreenFitWorld phone(tallPhone);
    engine::GameObject& panel = phone.Panel();
    panel.AddComponent<SafeAreaFit>();
    // The component hears events as soon as it is added, although its anchors stay at the centre
    // until its first frame.
    AnnounceBanner(150);
    BannerShown(true);
    ExpectAnchors(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, "not fitted before it starts");
    phone.StepFrame();
    ExpectAnchors(panel, {0, 0}, {1, 2170.0f / 2400});
}

TEST(SafeAreaFit, ABannerShownWithoutAnAnnouncementLeavesNoRoom) {
    ScreenFitWorld phone(tallPhone);
    engine::GameObject& panel = phone.Panel();
    auto& fit = panel.AddComponent<SafeAreaFit>();
    phone.StepFrame();
    // Switching on an amount that was not announced adds an empty rectangle, so the panel avoids
    // only the 80 px bar.
    BannerShown(true);
    EXPECT_EQ(fit.OffsetRect(), engine::Rect());
    ExpectAnchors(panel, {0, 0}, {1, 2320.0f / 2400});
}

TEST(SafeAreaFit, ACopyFitsItsOwnPanelAndADestroyedOneHearsNoMore) {
    ScreenFitWorld phone(tallPhone);
    engine::GameObject& panel = phone.Panel("First");
    panel.AddComponent<SafeAreaFit>();
    phone.StepFrame();
    AnnounceBanner(150);
    // The copy is made after the announcement, so no event tells it of the 150 px; it has them
    // from the panel it was copied from. Its anchors go back to the centre so that a fit before
    // its own first frame would show.
    engine::GameObject& copy = phone.world.Instantiate(panel, panel.Parent());
    engine::RectTransform::Of(copy).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    BannerShown(true);
    ExpectAnchors(panel, {0, 0}, {1, 2170.0f / 2400}, "the original");
    ExpectAnchors(copy, {0.5f, 0.5f}, {0.5f, 0.5f}, "the copy waits for its own start");
    phone.StepFrame();
    ExpectAnchors(copy, {0, 0}, {1, 2170.0f / 2400}, "the copy kept the announced room");

    phone.world.Destroy(panel);
    phone.StepFrame();
    BannerShown(false);
    ExpectAnchors(copy, {0, 0}, {1, 2320.0f / 2400}, "the copy after the original is gone");
}

TEST(SafeAreaFit, TheDebugFitUsesTheDisplaysResolution) {
    struct Case {
        bool isSafeArea, isCentered;
        engine::Vector2 min, max;
    };
    for (const auto& [isSafeArea, isCentered, min, max] : std::vector<Case>{
             {false, false, {0, 0}, {1, 1}},
             {false, true, {0, 0}, {1, 1}},
             {true, false, {100.0f / 2400, 0}, {1, 1}},
             {true, true, {100.0f / 2400, 0}, {2300.0f / 2400, 1}},
         }) {
        ScreenFitWorld phone(ScreenFitWorld::Phone(2400, 1080, {100, 0, 2300, 1080}));
        engine::GameObject& panel = phone.Panel();
        auto& fit = panel.AddComponent<SafeAreaFit>();
        // The banner is on in each case, yet the expected tops all stay at 1: the debug fit leaves
        // it out. It also takes effect within the call, without a frame.
        AnnounceBanner(150);
        BannerShown(true);
        fit.DebugSafeArea(isSafeArea, isCentered);
        ExpectAnchors(panel, min, max, fmt::format("safe {} centred {}", isSafeArea, isCentered));
    }
}

TEST(SafeAreaFit, WithoutAScreenThePanelKeepsItsAnchors) {
    engine::LogCapture log;
    ScreenFitWorld phone(tallPhone);
    // Takes back the screen that the ScreenFitWorld constructor lent, before the component's first
    // frame needs it.
    phone.systems.TakeBack<engine::Screen>();
    engine::GameObject& panel = phone.Panel();
    panel.AddComponent<SafeAreaFit>();
    phone.StepFrame();
    ExpectAnchors(panel, {0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_TRUE(log.Contains("[Safe Area] No screen is registered; \"SafeArea\" keeps its anchors"));
}
