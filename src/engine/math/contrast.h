#pragma once

#include "engine/math/color.h"

namespace engine {

// How bright a colour looks, 0 (black) to 1 (white), from its sRGB channels; alpha is not looked at.
double RelativeLuminance(const Color& color);

// How well one colour reads on another: (lighter + 0.05) / (darker + 0.05), 1 to 21.
double ContrastRatio(const Color& a, const Color& b);

// `top` drawn over the opaque `below` with its alpha: the colour a player sees.
Color Over(const Color& top, const Color& below);

// Whichever of the two colours reads better on the background.
Color BetterOn(const Color& background, const Color& first, const Color& second);

// The colour itself when it reaches the ratio on the background, else the nearest shade of it (towards
// black or white, whichever the background favours) that does.
Color ReadableOn(const Color& background, const Color& color, double ratio);

// Text of this ratio reads for most players; large text and the outlines and icons of controls need less.
constexpr double BodyTextContrast = 4.5;
constexpr double LargeTextContrast = 3.0;
constexpr double GraphicContrast = 3.0;

} // namespace engine
