#pragma once

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

#include <vector>

namespace engine {

// What a simulated phone hides: its cut-outs as black notch or island shapes and its rounded corners, in
// window pixels, to be drawn over every frame so that windows and screenshots look like the device.
// Empty for a screen with nothing cut out.
std::vector<DrawCommand> BuildDeviceOverlay(const Screen& screen);

} // namespace engine
