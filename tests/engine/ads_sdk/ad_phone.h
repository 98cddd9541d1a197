#pragma once

#include "engine/ads_sdk/ad_network.h"
#include "engine/ads_sdk/banner_strip.h"
#include "engine/ads_sdk/full_screen_ad_view.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene/world.h"
#include "engine/services/settings.h"
#include "engine/time/clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/lent_systems.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A phone on a hand-stepped clock: a device profile's screen at its own pixels, the UI drawn by a recording
// renderer of that size with the pointer going through the event system, the boot screen open, and
// settings of the test's own.
class AdPhone {
  public:
    // A quarter second: exact in binary, so a 1 s load delay is exactly four frames.
    static constexpr double Frame = 0.25;

    static engine::Settings TestSettings(double fillRate = 1, double loadDelaySeconds = 1) {
        engine::Settings settings;
        settings.TestAds = {.FillRate = fillRate,
                            .LoadDelaySeconds = loadDelaySeconds,
                            .RewardedSeconds = 5,
                            .ImpressionData = true};
        return settings;
    }

    explicit AdPhone(engine::Settings testSettings = TestSettings(), std::string_view device = "pixel-notch")
        : screen(Profile(device)), settings(std::move(testSettings)),
          renderer({static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}) {
        systems.Lend(screen);
        systems.Lend(settings);
        world.RegisterScreen("boot", [](engine::Scene&) {});
        world.LoadScreen("boot");
    }
    AdPhone(const AdPhone&) = delete;
    AdPhone& operator=(const AdPhone&) = delete;

    engine::AdNetwork& Network() { return engine::AdNetwork::Of(world); }

    void StepFrames(int frames) { world.StepFrames(frames, Frame); }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / Frame))); }

    // The full-screen test ad, or null when none is up.
    engine::GameObject* TestAd() { return Network().AdLayer().FindChild(engine::FullScreenAdView::ObjectName); }
    std::vector<engine::GameObject*> BannerStrips() {
        std::vector<engine::GameObject*> strips;
        for (const auto& child : Network().AdLayer().Children())
            if (child->Name() == engine::BannerStrip::ObjectName) strips.push_back(child.get());
        return strips;
    }

    // A press and a release on the middle of the object, a frame each, as a player's tap.
    void Tap(engine::GameObject& object) {
        const auto pixels = engine::RectTransform::Of(object).WindowRect();
        if (!pixels) throw std::logic_error("The tapped object is not on a canvas");
        const engine::Vector2 centre{pixels->x + pixels->width / 2, pixels->y + pixels->height / 2};
        world.GetInput().PressPointer(centre);
        world.Step(Frame);
        world.GetInput().ReleasePointer(centre);
        world.Step(Frame);
    }
    void TapClose() {
        engine::GameObject* ad = TestAd();
        if (!ad) throw std::logic_error("No test ad is up");
        Tap(*ad->FindPath("SafeArea/Close"));
    }

    engine::World world{std::make_unique<engine::ManualClock>()};
    engine::Screen screen;
    engine::Settings settings;
    engine::RecordingRenderer renderer;
    engine::UiSystem ui{world, &renderer};
    engine::EventSystem events{world};
    LentSystems systems{world};

  private:
    static const engine::DeviceProfile& Profile(std::string_view device) {
        const engine::DeviceProfile* profile = engine::DeviceProfile::Find(device);
        if (!profile)
            throw std::invalid_argument(fmt::format("No device profile \"{}\"", std::string(device)));
        return *profile;
    }
};
