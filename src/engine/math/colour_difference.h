#pragma once

#include "engine/math/color.h"

namespace engine {

// How a colour looks to a player with full colour vision, or to one without working red (protan) or green
// (deutan) cones.
enum class ColourVision { Normal, Protan, Deutan };

// The colour as seen with that vision (the full deficiency), still an sRGB colour.
Color SeenWith(const Color& color, ColourVision vision);

// CIELAB under D65 from sRGB.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};
Lab ToLab(const Color& color);

// How different two colours look (CIEDE2000); about 2 is the least a viewer tells apart side by side.
double DeltaE2000(const Lab& first, const Lab& second);

} // namespace engine
