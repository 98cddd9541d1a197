#pragma once

#include "ads/ads_controller.h"
#include "core/modules/module_manager.h"
#include "core/screen_fit/i_safe_area_offset.h"
#include "engine/ads_sdk/ad_phone.h"
#include "event_bus/subscribes.h"

#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The test phone with the advertising module at hand. The module framework's process-wide state is cleared
// at both ends.
class AdsWorld : public AdPhone {
  public:
    explicit AdsWorld(engine::Settings testSettings = TestSettings(), std::string_view device = "pixel-notch")
        : AdPhone(std::move(testSettings), device) {
        VeltorCore::ModuleManager::ResetForTests();
    }
    ~AdsWorld() { VeltorCore::ModuleManager::ResetForTests(); }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    // The advertising module on a root of the boot screen, started the way the boot screen starts it.
    AdsController& BootAds(std::optional<bool> isCanShowAds = std::nullopt) {
        auto& ads = world.ActiveScene()->CreateRoot("AdsController").AddComponent<AdsController>();
        if (isCanShowAds) ads.SetIsCanShowAds(*isCanShowAds);
        const std::vector<engine::ObjectRef<VeltorCore::Module>> modules{&ads};
        VeltorCore::ModuleManager manager(modules);
        VeltorCore::ModuleManager::StartInitialize();
        return ads;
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
