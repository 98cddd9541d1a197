#pragma once

#include "ads/ads_controller.h"
#include "core/modules/module_manager.h"
#include "core/screen_fit/i_safe_area_offset.h"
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
#include "event_bus/subscribes.h"
#include "support/lent_systems.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A phone on a hand-stepped clock: a device profile's screen at its own pixels, the UI drawn by a recording
// renderer of that size with the pointer going through the event system, the boot screen open, and
// settings of the test's own. The module framework's process-wide state is cleared at both ends.
class AdsWorld {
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

    explicit AdsWorld(engine::Settings testSettings = TestSettings(), std::string_view device = "pixel-notch")
        : screen(Profile(device)), settings(std::move(testSettings)),
          renderer({static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}) {
        VeltorCore::ModuleManager::ResetForTests();
        systems.Lend(screen);
        systems.Lend(settings);
        world.RegisterScreen("boot", [](engine::Scene&) {});
        world.LoadScreen("boot");
    }
    ~AdsWorld() { VeltorCore::ModuleManager::ResetForTests(); }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    engine::AdNetwork& Network() { return engine::AdNetwork::Of(world); }

    void StepFrames(int frames) { world.StepFrames(frames, Frame); }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / Frame))); }

    // The advertising module on a root of the boot screen, started the way the boot screen starts it.
    AdsController& BootAds(std::optional<bool> isCanShowAds = std::nullopt) {
        auto& ads = world.ActiveScene()->CreateRoot("AdsController").AddComponent<AdsController>();
        if (isCanShowAds) ads.SetIsCanShowAds(*isCanShowAds);
        const std::vector<engine::ObjectRef<VeltorCore::Module>> modules{&ads};
        VeltorCore::ModuleManager manager(modules);
        VeltorCore::ModuleManager::StartInitialize();
        return ads;
    }

    // The full-screen test ad, or null when none is up.
    engine::GameObject* TestAd() {
        return Network().AdLayer().FindChild(engine::FullScreenAdView::ObjectName);
    }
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

// Every ISafeAreaOffset event, as text: "OnChange(168, 0, 0, 0)", "OnUpdateOffset(true)".
struct SafeAreaOffsetJournal final : EventBusSystem::Subscribes<EventBusSystem::ISafeAreaOffset> {
    std::vector<std::string> Events;

    void OnChange(float top, float bottom, float left, float right) override {
        Events.push_back(fmt::format("OnChange({}, {}, {}, {})", top, bottom, left, right));
    }
    void OnUpdateOffset(bool isBannerActive) override {
        Events.push_back(fmt::format("OnUpdateOffset({})", isBannerActive));
    }
};
