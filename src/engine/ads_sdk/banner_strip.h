#pragma once

#include "engine/ads_sdk/ad_values.h"
#include "engine/ads_sdk/banner_ad_size.h"

#include <functional>
#include <string_view>

namespace engine {

class GameObject;
class Screen;

// The test banner: a light strip of the banner's size, centred across the top or the bottom of the
// screen's safe area, on a canvas of its own under `parent`. A tap on it calls `onClick`.
class BannerStrip {
  public:
    BannerStrip() = delete;

    // Above the game, below a full-screen test ad.
    static constexpr int CanvasSortOrder = 29000;
    static constexpr std::string_view ObjectName = "TestBanner";

    static GameObject& Build(GameObject& parent, const Screen& screen, const BannerAdSize& size,
                             AdPosition position, std::string_view adUnitId, std::function<void()> onClick);
};

} // namespace engine
