#pragma once

#include "ads/i_ads.h"
#include "core/modules/module_instance.h"

#include <memory>
#include <optional>
#include <string_view>

// The advertising facade, a service module. Every show request passes one switch, isCanShowAds, and goes
// on to the provider; failures are logged and never reach the player.
class AdsController final : public VeltorCore::ModuleInstance<AdsController> {
  public:
    static constexpr std::string_view ClassName = "AdsController";
    using Action = IAds::Action;

    AdsController() = default;
    // A copy has the same switch and no provider until its own Init.
    AdsController(const AdsController& other) : ModuleInstance(other), isCanShowAds(other.isCanShowAds) {}

    void ShowBanner(Action onShow, BannerPosition position, std::string_view placementName);
    void ShowInterstitial(Action onShown, Action onClosed);
    void ShowRewarded(Action onClose, Action onReward);
    // The provider does not support it; its failure becomes the warning "There are no active banners".
    void HideBanner();
    // The provider does not support it; its failure goes on to the caller.
    void DestroyBanner();

    // Authored on the module's object; when the object does not say, Init takes the settings' value.
    bool IsCanShowAds() const { return isCanShowAds.value_or(false); }
    void SetIsCanShowAds(bool value) { isCanShowAds = value; }
    // Null before Init.
    IAds* CurrentAdsPlugin() const { return currentAdsPlugin.get(); }

  protected:
    // Sets up the provider and completes as soon as its slots exist; the ads go on loading.
    void Init() override;

  private:
    bool CanShow() const { return currentAdsPlugin && IsCanShowAds(); }

    std::optional<bool> isCanShowAds;
    std::unique_ptr<IAds> currentAdsPlugin;
};
