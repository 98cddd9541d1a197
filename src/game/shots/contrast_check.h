#pragma once

#include "game/shots/layout_check.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
class World;
} // namespace engine

// The faintest thing the check found on a screen: its ratio and where it is.
struct LowestContrast {
    double Ratio = 21;
    std::string Object;
};

// Checks every text shown against the colours drawn below it (4.5:1, 3:1 for large text) and every
// control that can be used for an outline, icon or label that stands out from what is below it (3:1).
// Inactive controls are left out, as a player cannot use them, and so are the canvases drawn before
// `firstSeen` (hidden under it) when one is given. Adds what it finds to `problems`.
LowestContrast CheckContrast(const engine::World& world, std::vector<LayoutProblem>& problems,
                             const engine::Canvas* firstSeen = nullptr);

// Text at least this many units high, or bold and at least LargeBoldTextSize, reads at a lower contrast.
constexpr float LargeTextSize = 24;
constexpr float LargeBoldTextSize = 19;
