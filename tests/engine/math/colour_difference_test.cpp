/*
 * Checks the CIEDE2000 colour difference against reference values, then uses it to measure how far
 * apart colours look under simulated colour blindness. The second test goes from a colour through
 * SeenWith and ToLab to DeltaE2000.
 */
#include "engine/math/colour_difference.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Lab;

// Pairs from Sharma, Wu and Dalal's published test data for CIEDE2000, hue wrap-arounds and greys included.
TEST(ColourDifference, DeltaE2000MatchesThePublishedPairs) {
    struct Case {
        Lab first;
        Lab second;
        double difference;
    };
    // The fourth and fifth pairs differ by just 0.0002 in one coordinate, yet give 4.8045 and
    // 4.7461: their hues are nearly opposite, and the mean hue flips to the other side.
    for (const auto& [first, second, difference] : std::vector<Case>{
             {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
             {{50, 0, 0}, {50, -1, 2}, 2.3669},
             {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
             {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
             {{50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},
             {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
             {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
             {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
             {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
         }) {
        EXPECT_NEAR(engine::DeltaE2000(first, second), difference, 1e-4) << difference;
        // The difference must not depend on the order of the two colours.
        EXPECT_NEAR(engine::DeltaE2000(second, first), difference, 1e-4) << difference;
    }
}

TEST(ColourDifference, RedAndGreenLookAlikeWithoutRedOrGreenCones) {
    const engine::Color red = engine::Color::FromBytes(231, 76, 60);
    const engine::Color green = engine::Color::FromBytes(46, 204, 113);
    const engine::Color orange = engine::Color::FromBytes(230, 126, 34);
    // Both colours are changed to what the given eye sees before they are compared, so a small
    // result means that eye can hardly tell them apart.
    const auto apart = [](engine::Color a, engine::Color b, engine::ColourVision vision) {
        return engine::DeltaE2000(engine::ToLab(engine::SeenWith(a, vision)),
                                  engine::ToLab(engine::SeenWith(b, vision)));
    };
    EXPECT_GT(apart(red, green, engine::ColourVision::Normal), 40);
    // Orange and green become olive shades for a deutan eye.
    EXPECT_LT(apart(orange, green, engine::ColourVision::Deutan), 20);
    // Compares with normal vision too, so the small distance is shown to come from the simulation
    // and not from the two colours themselves.
    EXPECT_LT(apart(orange, green, engine::ColourVision::Deutan),
              apart(orange, green, engine::ColourVision::Normal));
    // White and black stay themselves.
    EXPECT_NEAR(engine::ToLab(engine::SeenWith({1, 1, 1, 1}, engine::ColourVision::Protan)).L, 100, 0.1);
    // Lightness L runs from 0 for black to 100 for white.
    EXPECT_NEAR(engine::ToLab({0, 0, 0, 1}).L, 0, 1e-9);
}

} // namespace
