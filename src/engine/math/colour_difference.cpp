/*
 * Simulates colour-deficient vision and measures how far apart two colours look. Both SeenWith and
 * ToLab first undo the sRGB curve, because their matrices hold for linear light. To compare
 * colours as a player sees them, pass each through SeenWith, then ToLab, and give the two results
 * to DeltaE2000.
 */
#include "engine/math/colour_difference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
constexpr Matrix protan{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// The rows of both matrices sum to 1 within rounding, so greys, black and white come out
// unchanged.
constexpr Matrix deutan{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

double ToLinear(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToGamma(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Moves the -180..180 range of atan2 to 0..360, which the hue arithmetic expects: -90 becomes 270.
double Degrees(double radians) {
    const double d = radians * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

} // namespace

Color SeenWith(const Color& color, ColourVision vision) {
    if (vision == ColourVision::Normal) return color;
    const Matrix& m = vision == ColourVision::Protan ? protan : deutan;
    const std::array<double, 3> in{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
    std::array<double, 3> out{};
    // Results can leave 0..1, and ToGamma clamps them: pure red seen as protan gives -0.003882 for
    // blue, which becomes 0.
    for (size_t i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return {static_cast<float>(ToGamma(out[0])), static_cast<float>(ToGamma(out[1])),
            static_cast<float>(ToGamma(out[2])), color.a};
}

Lab ToLab(const Color& color) {
    const double r = ToLinear(color.r);
    const double g = ToLinear(color.g);
    const double b = ToLinear(color.b);
    // The divisors are the sums of their matrix rows, so white gives x = y = z = 1 and thus L 100,
    // a 0, b 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The cube root is too steep near black, so a straight line replaces it there; both give 6/29
    // at the threshold.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE2000(const Lab& first, const Lab& second) {
    const double pow25 = std::pow(25.0, 7);
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC = (c1 + c2) / 2;
    // Near 0.5 for greyish colours and near 0 for vivid ones, so a is stretched mostly close to
    // grey. The added 25^7 keeps the division defined when both chromas are 0.
    const double g = 0.5 * (1 - std::sqrt(std::pow(meanC, 7) / (std::pow(meanC, 7) + pow25)));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double c1p = std::hypot(a1, first.b);
    const double c2p = std::hypot(a2, second.b);
    const double h1 = c1p == 0 ? 0 : Degrees(std::atan2(first.b, a1));
    const double h2 = c2p == 0 ? 0 : Degrees(std::atan2(second.b, a2));
    const double dL = second.L - first.L;
    const double dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        // Takes the short way round the hue circle: from 350 to 10 is -340, which becomes 20.
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));
    const double meanL = (first.L + second.L) / 2;
    const double meanCp = (c1p + c2p) / 2;
    // A grey has hue 0, so when either colour is grey the plain sum is already the other one's
    // hue.
    double meanH = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                     0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
    // Peaks at hue 275, in the blues, and fades quickly to either side; elsewhere the cross term
    // below is almost nothing.
    const double rotation = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(meanCp, 7) / (std::pow(meanCp, 7) + pow25));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(Radians(2 * rotation)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

} // namespace engine
