/*
 * Checks the easing curves through Evaluate, which maps a curve and a progress to an eased value.
 * A table pins each curve at chosen points, and further tests check what should hold between and
 * beyond those points: exact ends, clamping, mirror symmetry and no jumps. The loops take their
 * curves from the enum's numeric range and from the Families table, so a new curve has to be
 * entered in both places.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// The last curve of the enum; the loops below cover every curve up to it.
constexpr Ease LastEase = Ease::InOutBounce;

std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    // Casting a running index works only while the enum counts up from 0 without gaps and LastEase
    // stays its last entry.
    for (int index = 0; index <= static_cast<int>(LastEase); ++index)
        eases.push_back(static_cast<Ease>(index));
    return eases;
}

// One row of related curves. The symmetry test unpacks it by position, so the field order has to
// match both the table and that binding.
struct Family {
    Ease in;
    Ease out;
    Ease inOut;
    // The in-out curve's first half is the in curve at double speed and half height; back and elastic
    // in-out curves have their own overshoot and period instead.
    bool inOutHalvesIn;
};

// Every curve but Linear belongs to one in / out / in-out family.
const std::vector<Family> Families = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

} // namespace

TEST(Ease, CurvesHaveTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Most in-out curves are sampled at 0.25 because at 0.5 they all give 0.5, which would tell
    // them apart from nothing. The extra points at 0.25 pin the power: OutCubic gives 1 - 0.75^3 =
    // 0.578125 and OutQuart 1 - 0.75^4 = 0.68359375.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutCubic, 0.25f, 0.578125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutQuart, 0.25f, 0.68359375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.06698730f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-6f) << "ease " << static_cast<int>(ease) << " at " << t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOneWithProgressClamped) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The comparison is exact, which a bare formula may not meet: 2^(10t - 10), which fits
        // InExpo's 0.03125 at 0.5, gives about 0.001 at 0.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, OutCurvesMirrorInCurvesAndInOutCurvesAreSymmetric) {
    for (const auto& [in, out, inOut, inOutHalvesIn] : Families) {
        SCOPED_TRACE(static_cast<int>(in));
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            // An out curve is its in curve turned by half a turn: OutQuad at 0.5 is 1 - 0.25 =
            // 0.75.
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << t;
            EXPECT_NEAR(Evaluate(inOut, 1 - t), 1 - Evaluate(inOut, t), 1e-5f) << t;
            // Below 0.5 the doubled progress stays under 1, inside the in curve's range. InOutQuad
            // at 0.25 is InQuad at 0.5 halved, 0.25 / 2 = 0.125.
            if (inOutHalvesIn && t < 0.5f) {
                EXPECT_NEAR(Evaluate(inOut, t), Evaluate(in, 2 * t) / 2, 1e-5f) << t;
            }
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(Ease, EveryCurveIsContinuous) {
    // A wrong constant in a piecewise curve shows as a jump between neighbouring samples.
    constexpr int samples = 2000;
    for (Ease ease : AllEases()) {
        float previous = Evaluate(ease, 0.0f);
        for (int step = 1; step <= samples; ++step) {
            const float t = static_cast<float>(step) / samples;
            const float current = Evaluate(ease, t);
            // The bound has to clear the steepest honest step. InCirc is vertical at its end, and
            // its last sample step of 1/2000 rises by about 0.032, so a much smaller bound or
            // fewer samples would fail a correct curve.
            ASSERT_LT(std::abs(current - previous), 0.04f)
                << "ease " << static_cast<int>(ease) << " at " << t;
            previous = current;
        }
    }
}
