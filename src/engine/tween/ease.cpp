/*
 * Maps progress to eased progress with one closed formula per curve, keeping no state between
 * calls. Progress at or beyond either end is answered before the switch, so the formulas see only
 * what lies between. The power and bounce families share helpers, and their in and in-out forms
 * are mirrored or halved from one shape.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Overshoot of the back curves: about 10 % past the end.
constexpr float BackOvershoot = 1.70158f;
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;
// Multiplies 10 * t inside the sine, so one full swing takes 0.3 of the progress; the in-out
// factor below, used with 20 * t, gives 0.225.
constexpr float ElasticPeriod = 2 * Pi / 3;
constexpr float InOutElasticPeriod = 2 * Pi / 4.5f;

// Four parabolas of equal steepness, each shifted to its own low point and raised so that
// neighbours meet at 1. strength is span squared, which brings the first piece to 1 at t = 1 /
// span. At t = 0.5 the second piece applies: 0.5 - 1.5 / 2.75 is about -0.0455, giving 0.0156 +
// 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1 / span) return strength * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

// The in-out form of a power curve: the in curve up to the middle, its mirror after.
float InOutPower(float t, float power) {
    // The factor 2^(power - 1) makes both halves meet at 0.5. With power 2, t = 0.25 gives 2 *
    // 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.0f, power - 1) * std::pow(t, power) : 1 - std::pow(-2 * t + 2, power) / 2;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact whatever rounding a curve's formula has, so a finished tween lands on its value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return std::pow(t, 4.0f);
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return std::pow(t, 5.0f);
    case Ease::OutQuint:
        return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // Near t = 0 this is still about 0.001, so the exact 0 at the start comes from the early
        // return above.
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
        // The two coefficients differ by 1, so the curve ends at 1; it stays below 0 until t is
        // about 0.63.
        return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        const float c = InOutBackOvershoot;
        return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                        : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
        // The 10.75 offset puts the sine at -1 when t reaches 1, where the growing power is 1 too.
        return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * ElasticPeriod);
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * ElasticPeriod) + 1;
    case Ease::InOutElastic: {
        const float wave = std::sin((20 * t - 11.125f) * InOutElasticPeriod);
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2
                        : std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // 0.7656) / 2, about 0.117.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then moves linearly.
    return t;
}

} // namespace engine
