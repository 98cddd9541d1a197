#pragma once

#include "engine/math/rect.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/resolution.h"

#include <vector>

namespace engine {

// The screen the game draws on, in pixels: its size, the safe area and cut-outs (origin at the bottom left,
// as phones report them), the display's mode and density, and the frame rate the app asks for.
// The backend feeds it; a simulated device's areas are scaled to the current size.
class Screen {
  public:
    // The frame rate used while the app has not asked for one.
    static constexpr int DefaultFrameRate = 60;

    explicit Screen(const DeviceProfile& profile = DeviceProfile::Desktop());

    int Width() const { return width; }
    int Height() const { return height; }
    Rect SafeArea() const { return safeArea; }
    const std::vector<Rect>& CutOuts() const { return cutOuts; }
    // Rounded display corners, in screen pixels; 0 for square corners.
    float CornerRadius() const { return cornerRadius; }
    Resolution CurrentResolution() const;
    int RefreshRate() const { return CurrentResolution().RefreshRate; }
    float Dpi() const;
    const DeviceProfile& Profile() const { return *profile; }

    // -1 (or any value below 1) leaves the pace to the platform: the display's refresh rate.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    // What the frame loop paces to.
    int FrameRateToRun() const;

    // -- fed by the backend
    void SetSize(int widthPixels, int heightPixels);
    // The real display under the window: its mode and density (0 when unknown).
    void SetDisplay(Resolution mode, float dotsPerInch);
    // A platform that knows the real safe area (a browser page) sets it after each SetSize.
    void SetSafeArea(Rect area) { safeArea = area; }

  private:
    void Rescale();

    const DeviceProfile* profile;
    int width;
    int height;
    Rect safeArea;
    std::vector<Rect> cutOuts;
    float cornerRadius = 0;
    Resolution display;
    float displayDpi = 0;
    int targetFrameRate = -1;
};

} // namespace engine
