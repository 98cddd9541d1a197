/*
 * Works out a sticky banner's size from its width: the height in dp first, then both sides in
 * pixels at the screen's density.
 */
#include "engine/ads_sdk/banner_ad_size.h"

#include "engine/ads_sdk/ad_screen_utils.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string_view BannerSizeTypeName(BannerSizeType type) {
    switch (type) {
    case BannerSizeType::Sticky:
        return "Sticky";
    }
    return "Unknown";
}

BannerAdSize BannerAdSize::StickySize(const Screen& screen, int widthDp) {
    // A negative width counts as 0, which still gets the minimum height.
    const int width = std::max(widthDp, 0);
    // 360 / 6.4 is 56.25, so 56 dp; 728 / 6.4 is 113.75, rounded to 114 and cut to 90.
    const int height =
        std::clamp(static_cast<int>(std::lround(width / WidthPerHeight)), MinHeightDp, MaxHeightDp);
    return {.WidthDp = width,
            .HeightDp = height,
            .Width = AdScreenUtils::ConvertDpToPixels(screen, width),
            .Height = AdScreenUtils::ConvertDpToPixels(screen, height),
            .Type = BannerSizeType::Sticky};
}

} // namespace engine
