#include "engine/platform/device_profile.h"

#include <array>

namespace engine {

namespace {

// A notched Android phone in portrait: 1080 x 2340 at 2.625 px per dp, a notch as tall as the status bar,
// the gesture bar at the bottom.
constexpr std::array notchCutOuts{DeviceCutOut{{330, 2204, 420, 136}, CutOutShape::Notch}};

// An iPhone with the camera island, 1179 x 2556 at 3 px per point.
constexpr std::array islandCutOuts{DeviceCutOut{{400.5f, 2412, 378, 111}, CutOutShape::Island}};

// The same phone turned with the island on the left: both sides lose the island's inset.
constexpr std::array landscapeCutOuts{DeviceCutOut{{33, 400.5f, 111, 378}, CutOutShape::Island}};

constexpr std::array profiles{
    DeviceProfile{.Name = "desktop",
                  .Description = "450 x 800 window, nothing cut out",
                  .PixelWidth = 450,
                  .PixelHeight = 800,
                  .SafeArea = {0, 0, 450, 800}},
    DeviceProfile{.Name = "pixel-notch",
                  .Description = "Android portrait 1080 x 2340, top notch, gesture bar, 90 Hz",
                  .PixelWidth = 1080,
                  .PixelHeight = 2340,
                  .SafeArea = {0, 63, 1080, 2141},
                  .CutOuts = notchCutOuts,
                  .CornerRadius = 110,
                  .RefreshRate = 90,
                  .Dpi = 420,
                  .FillsDisplay = true},
    DeviceProfile{.Name = "iphone-island",
                  .Description = "iPhone portrait 1179 x 2556, camera island, home indicator, 120 Hz",
                  .PixelWidth = 1179,
                  .PixelHeight = 2556,
                  .SafeArea = {0, 102, 1179, 2277},
                  .CutOuts = islandCutOuts,
                  .CornerRadius = 165,
                  .RefreshRate = 120,
                  .Dpi = 460,
                  .FillsDisplay = true},
    DeviceProfile{.Name = "phone-landscape",
                  .Description = "iPhone landscape 2556 x 1179, island on the left, side insets, 120 Hz",
                  .PixelWidth = 2556,
                  .PixelHeight = 1179,
                  .SafeArea = {177, 63, 2202, 1116},
                  .CutOuts = landscapeCutOuts,
                  .CornerRadius = 165,
                  .RefreshRate = 120,
                  .Dpi = 460,
                  .FillsDisplay = true},
};

} // namespace

std::span<const DeviceProfile> DeviceProfile::All() {
    return profiles;
}

const DeviceProfile* DeviceProfile::Find(std::string_view name) {
    for (const auto& profile : profiles)
        if (profile.Name == name) return &profile;
    return nullptr;
}

const DeviceProfile& DeviceProfile::Desktop() {
    return profiles[0];
}

} // namespace engine
