#include "engine/math/contrast.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Color;

TEST(Contrast, RatiosMatchTheKnownPairs) {
    struct Case {
        Color a;
        Color b;
        double ratio;
    };
    for (const auto& [a, b, ratio] : std::vector<Case>{
             {{0, 0, 0, 1}, {1, 1, 1, 1}, 21.0},
             {{1, 1, 1, 1}, {0, 0, 0, 1}, 21.0},
             {{1, 1, 1, 1}, {1, 1, 1, 1}, 1.0},
             // #767676 is the lightest grey that reads as body text on white.
             {Color::FromBytes(118, 118, 118), {1, 1, 1, 1}, 4.54},
             // The first-launch yellow under white text.
             {Color::FromBytes(241, 196, 15), {1, 1, 1, 1}, 1.66},
             {Color::FromBytes(224, 224, 224), {1, 1, 1, 1}, 1.32},
         })
        EXPECT_NEAR(engine::ContrastRatio(a, b), ratio, 0.01) << ratio;
}

TEST(Contrast, AHalfTransparentColourIsMixedWithWhatIsBelow) {
    const Color mixed = engine::Over({0, 0, 0, 0.5f}, {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(mixed.r, 0.5f);
    EXPECT_FLOAT_EQ(mixed.a, 1);
    EXPECT_EQ(engine::Over({0.2f, 0.3f, 0.4f, 1}, {1, 1, 1, 1}), (Color{0.2f, 0.3f, 0.4f, 1}));
}

TEST(Contrast, TheBetterOfTwoColoursIsTheOneThatReads) {
    const Color black{0, 0, 0, 1};
    const Color white{1, 1, 1, 1};
    EXPECT_EQ(engine::BetterOn(Color::FromBytes(241, 196, 15), white, black), black);
    EXPECT_EQ(engine::BetterOn(Color::FromBytes(52, 73, 94), black, white), white);
    // The green whose luma is under a half still reads better in black.
    EXPECT_EQ(engine::BetterOn(Color::FromBytes(39, 174, 96), white, black), black);
}

TEST(Contrast, AFaintColourIsShadedUntilItReads) {
    const Color white{1, 1, 1, 1};
    for (const Color faint :
         {Color::FromBytes(241, 196, 15), Color::FromBytes(224, 224, 224), Color::FromBytes(178, 232, 232)}) {
        const Color shade = engine::ReadableOn(white, faint, 3.0);
        EXPECT_GE(engine::ContrastRatio(shade, white), 3.0);
        // Only as far as it must: a step less would not reach it.
        EXPECT_LT(engine::ContrastRatio(Color::Lerp(shade, faint, 0.05f), white), 3.0);
    }
    const Color dark = Color::FromBytes(52, 73, 94);
    EXPECT_EQ(engine::ReadableOn(white, dark, 3.0), dark);
    // On a dark ground the shade goes towards white.
    const Color onInk = engine::ReadableOn(Color::FromBytes(30, 30, 30), dark, 3.0);
    EXPECT_GT(onInk.r, dark.r);
}

} // namespace
