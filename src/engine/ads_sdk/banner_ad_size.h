#pragma once

#include <string_view>

namespace engine {

class Screen;

enum class BannerSizeType { Sticky };

std::string_view BannerSizeTypeName(BannerSizeType type);

// A banner's size as the network serves it: asked for by a width in density-independent pixels, reported
// in both dp and screen pixels.
struct BannerAdSize {
    // A sticky banner is as tall as an adaptive phone banner: a 6.4th of its width, 50 to 90 dp, so a
    // 320 dp phone gets the classic 50 dp strip and a tablet stops at 90 dp.
    static constexpr double WidthPerHeight = 6.4;
    static constexpr int MinHeightDp = 50;
    static constexpr int MaxHeightDp = 90;

    static BannerAdSize StickySize(const Screen& screen, int widthDp);

    int WidthDp = 0;
    int HeightDp = 0;
    int Width = 0;
    int Height = 0;
    BannerSizeType Type = BannerSizeType::Sticky;

    bool operator==(const BannerAdSize&) const = default;
};

} // namespace engine
