#pragma once

#include "engine/math/vector2.h"

#include <functional>
#include <string_view>

// Where a banner is asked to go, in whole screen pixels.
struct BannerPosition {
    int x = 0;
    int y = 0;
};

// An ads provider behind the advertising facade. Any action may be empty.
class IAds {
  public:
    using Action = std::function<void()>;

    virtual ~IAds() = default;

    virtual void Initialize(Action actionAfterInit) = 0;
    virtual void ShowInterstitial(Action onShown, Action onClosed) = 0;
    virtual void ShowRewarded(Action onClosed, Action rewardAction) = 0;
    virtual void ShowBanner(Action onShow, BannerPosition position, std::string_view placementName) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // Width and height.
    virtual engine::Vector2 GetBannerSize() = 0;
};
