#pragma once

#include "engine/math/rect.h"

#include <span>
#include <string_view>

namespace engine {

// How the simulator paints a cut-out over the picture.
enum class CutOutShape {
    // Hangs from the screen edge, rounded on its free side.
    Notch,
    // A pill that floats near the edge.
    Island,
};

struct DeviceCutOut {
    // In the device's pixels, origin at the bottom left, y up.
    Rect Area;
    CutOutShape Shape = CutOutShape::Notch;
};

// A device that --device simulates on the desktop: its own pixel size, the safe area and cut-outs it
// reports (in its pixels, origin at the bottom left), its rounded corners, refresh rate and density.
// The window takes the device's aspect ratio and everything is scaled to the window's pixels.
struct DeviceProfile {
    std::string_view Name = {};
    std::string_view Description = {};
    int PixelWidth = 0;
    int PixelHeight = 0;
    Rect SafeArea = {};
    std::span<const DeviceCutOut> CutOuts = {};
    float CornerRadius = 0;
    // 0 takes the real display's value.
    int RefreshRate = 0;
    float Dpi = 0;
    // A phone app fills its screen, so its display resolution is the app's own size; the desktop reports
    // the monitor's mode instead.
    bool FillsDisplay = false;

    static std::span<const DeviceProfile> All();
    static const DeviceProfile* Find(std::string_view name);
    // The plain 450 x 800 window with nothing cut out.
    static const DeviceProfile& Desktop();
};

} // namespace engine
