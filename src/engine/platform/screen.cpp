/*
 * Keeps a device profile's areas in step with the window. The constructor and SetSize both go
 * through Rescale, which recomputes them from the profile's own pixels, so rounding never builds
 * up over resizes. Display mode, density and frame rate are worked out on request, from the
 * profile first and the real display after it.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {

namespace {

// What a desktop monitor is taken to be when it does not say.
constexpr float fallbackDpi = 96;

} // namespace

Screen::Screen(const DeviceProfile& profile)
    : profile(&profile), width(profile.PixelWidth), height(profile.PixelHeight) {
    Rescale();
}

Resolution Screen::CurrentResolution() const {
    if (!profile->FillsDisplay) return display;
    const int refresh = profile->RefreshRate > 0 ? profile->RefreshRate : display.RefreshRate;
    // The window's current size stands for the device's display here, not the profile's pixel
    // size.
    return {width, height, refresh};
}

float Screen::Dpi() const {
    // A simulated phone keeps its physical size: the same inches span the window's pixels.
    if (profile->Dpi > 0)
        return profile->Dpi * static_cast<float>(width) / static_cast<float>(profile->PixelWidth);
    return displayDpi > 0 ? displayDpi : fallbackDpi;
}

int Screen::FrameRateToRun() const {
    if (targetFrameRate > 0) return targetFrameRate;
    const int refresh = RefreshRate();
    return refresh > 0 ? refresh : DefaultFrameRate;
}

void Screen::SetSize(int widthPixels, int heightPixels) {
    // A minimised window may report 0; one pixel keeps the sizes and scales positive.
    width = std::max(widthPixels, 1);
    height = std::max(heightPixels, 1);
    Rescale();
}

void Screen::SetDisplay(Resolution mode, float dotsPerInch) {
    display = mode;
    displayDpi = dotsPerInch;
}

void Screen::Rescale() {
    const float scaleX = static_cast<float>(width) / static_cast<float>(profile->PixelWidth);
    const float scaleY = static_cast<float>(height) / static_cast<float>(profile->PixelHeight);
    const auto scaled = [&](const Rect& rect) {
        return Rect{rect.x * scaleX, rect.y * scaleY, rect.width * scaleX, rect.height * scaleY};
    };
    safeArea = scaled(profile->SafeArea);
    cutOuts.clear();
    for (const auto& cutOut : profile->CutOuts) cutOuts.push_back(scaled(cutOut.Area));
    // The smaller scale keeps corners circular: radius 110 of a 1080 x 2340 profile in a 450 x 800
    // window becomes about 37.6.
    cornerRadius = profile->CornerRadius * std::min(scaleX, scaleY);
}

} // namespace engine
