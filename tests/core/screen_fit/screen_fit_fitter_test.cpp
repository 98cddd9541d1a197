/*
 * Checks two components that shape panels around a phone's cut-outs and bars, using the engine's
 * device profiles. SafeAreaFitter turns the safe rectangle into anchor fractions the moment it is
 * added, so its tests read the anchors without stepping a frame. StatusBarSafeArea logs and
 * resizes once a frame runs, so its test steps one before looking.
 */
#include "core/screen_fit/safe_area_fitter.h"
#include "core/screen_fit/screen_fit_world.h"
#include "core/screen_fit/status_bar_safe_area.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(SafeAreaFitter, FitsEveryDeviceProfilesSafeAreaAsSoonAsItIsMade) {
    for (const engine::DeviceProfile& device : engine::DeviceProfile::All())
        // At the device's own pixels and in a window a third of that size: the same fractions.
        for (int divisor : {1, 3}) {
            const std::string label = fmt::format("{} / {}", device.Name, divisor);
            ScreenFitWorld phone(device);
            // Only the window shrinks, a width of 1080 px to 360; the expected fractions below
            // still divide by the full pixel size.
            phone.screen.SetSize(device.PixelWidth / divisor, device.PixelHeight / divisor);
            engine::GameObject& panel = phone.Panel();
            panel.AddComponent<SafeAreaFitter>();
            const engine::Rect safe = device.SafeArea;
            const float width = static_cast<float>(device.PixelWidth);
            const float height = static_cast<float>(device.PixelHeight);
            const auto* rect = panel.GetComponent<engine::RectTransform>();
            EXPECT_NEAR(rect->AnchorMin().x, safe.x / width, 1e-5) << label;
            EXPECT_NEAR(rect->AnchorMin().y, safe.y / height, 1e-5) << label;
            EXPECT_NEAR(rect->AnchorMax().x, (safe.x + safe.width) / width, 1e-5) << label;
            EXPECT_NEAR(rect->AnchorMax().y, (safe.y + safe.height) / height, 1e-5) << label;
        }
}

TEST(SafeAreaFitter, KeepsToTheNotchedPhonesBarsAndNothingMore) {
    ScreenFitWorld phone(*engine::DeviceProfile::Find("pixel-notch"));
    engine::GameObject& panel = phone.Panel();
    panel.AddComponent<SafeAreaFitter>();
    // The gesture bar is 63 px and the notch's status bar 136 px of 2340.
    ExpectAnchors(panel, {0, 63.0f / 2340}, {1, 2204.0f / 2340});
}

TEST(StatusBarSafeArea, SizesTheSpacerFromTheFirstCutOutAndLogsEachOne) {
    struct Case {
        std::string device;
        std::vector<std::string> logged;
        // The cut-out's height comes off the screen's height and lands in x, with the screen's
        // width in y: for pixel-notch 2340 - 136 = 2204 by 1080. Without a cut-out the spacer ends
        // at 100 by 100.
        engine::Vector2 sizeDelta;
    };
    for (const auto& [device, logged, sizeDelta] : std::vector<Case>{
             {"pixel-notch", {"(x:330.00, y:2204.00, width:420.00, height:136.00)"}, {2340 - 136, 1080}},
             {"iphone-island", {"(x:400.50, y:2412.00, width:378.00, height:111.00)"}, {2556 - 111, 1179}},
             {"desktop", {}, {100, 100}},
         }) {
        ScreenFitWorld phone(*engine::DeviceProfile::Find(device));
        engine::GameObject& spacer = phone.Panel("StatusBar");
        spacer.AddComponent<StatusBarSafeArea>();
        // Capturing starts after the component is added, so the list holds only what the frame
        // logs.
        engine::LogCapture log;
        phone.StepFrame();
        EXPECT_EQ(log.Texts(), logged) << device;
        EXPECT_EQ(spacer.GetComponent<engine::RectTransform>()->SizeDelta(), sizeDelta) << device;
    }
}
