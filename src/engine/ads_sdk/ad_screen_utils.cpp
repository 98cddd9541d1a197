#include "engine/ads_sdk/ad_screen_utils.h"

#include "engine/platform/screen.h"

#include <cmath>

namespace engine {

float AdScreenUtils::PixelsPerDp(const Screen& screen) {
    return screen.Dpi() / DpPerInch;
}

// In doubles, and multiplied before dividing, so whole results such as 450 px at 96 dpi stay whole.
int AdScreenUtils::ConvertPixelsToDp(const Screen& screen, int pixels) {
    return static_cast<int>(pixels * static_cast<double>(DpPerInch) / screen.Dpi());
}

int AdScreenUtils::ConvertDpToPixels(const Screen& screen, int dp) {
    return static_cast<int>(std::lround(dp * static_cast<double>(screen.Dpi()) / DpPerInch));
}

} // namespace engine
