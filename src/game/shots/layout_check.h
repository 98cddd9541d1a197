#pragma once

#include "engine/scene/world.h"

#include <string>
#include <vector>

// Something on the screen a player would see as unfinished.
struct LayoutProblem {
    // The object's path from its root, such as "Canvas/FullScreen/SafeArea/Pages/Page_1/Bottom Panel/Left".
    std::string Object;
    std::string Description;
};

// Checks what is shown now: every visible label shows its whole text in its rectangle (shrunk if need be,
// never cut short or squeezed to nothing), lies inside the screen's safe area and crosses no other label
// left visible, lies under no control and stays on its card; every tappable control is at least 44 x 44 units
// and lies inside the safe area. Where the screen's density is known, controls are at least 44 dp and text
// at least 12 sp on the device's glass. Objects
// clipped away by a scroll view are not seen and not checked. Contrast is checked too (CheckContrast); the
// faintest ratio goes to `lowest` when one is given.
struct LowestContrast;
std::vector<LayoutProblem> CheckLayout(const engine::World& world, LowestContrast* lowest = nullptr);

// The smallest control a finger hits reliably, in canvas units and on the device's glass.
constexpr float MinimumControlSize = 44;
constexpr float MinimumControlDp = 44;
// The smallest text a child reads comfortably on the device.
constexpr float MinimumTextSp = 12;
// Density-independent pixels and scaled pixels are a 160th of an inch (at the default text scale).
constexpr float DpPerInch = 160;
