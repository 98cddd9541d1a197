/*
 * Measures how well colours read on one another and picks or shifts a colour until it does. The
 * measures ignore alpha, so a translucent colour has to go through Over before its contrast means
 * anything.
 */
#include "engine/math/contrast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double Linear(float channel) {
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const Color& color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double ContrastRatio(const Color& a, const Color& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Over(const Color& top, const Color& below) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

Color BetterOn(const Color& background, const Color& first, const Color& second) {
    return ContrastRatio(first, background) >= ContrastRatio(second, background) ? first : second;
}

Color ReadableOn(const Color& background, const Color& color, double ratio) {
    const Color target = BetterOn(background, {0, 0, 0, 1}, {1, 1, 1, 1});
    constexpr int steps = 100;
    Color shade = color;
    // Each step blends from the original colour, so step 100 lands on the target itself. That is
    // returned even if it misses the ratio; black or white reaches at least about 4.58 on any
    // background.
    for (int step = 1; step <= steps && ContrastRatio(shade, background) < ratio; ++step)
        shade = Color::Lerp(color, {target.r, target.g, target.b, color.a}, static_cast<float>(step) / steps);
    return shade;
}

} // namespace engine
