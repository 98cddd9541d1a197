#pragma once

namespace engine {

class Screen;

// Density-independent pixels: 160 of them to the inch, whatever the screen's density.
class AdScreenUtils {
  public:
    AdScreenUtils() = delete;

    static constexpr float DpPerInch = 160;

    static float PixelsPerDp(const Screen& screen);
    // Whole dp, rounded down, so a banner asked for by this width never overhangs the pixels it came from.
    static int ConvertPixelsToDp(const Screen& screen, int pixels);
    static int ConvertDpToPixels(const Screen& screen, int dp);
};

} // namespace engine
