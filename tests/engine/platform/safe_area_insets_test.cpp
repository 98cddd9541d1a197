/*
 * Checks the conversion of a web page's safe area insets, given in points, into a rectangle in
 * screen pixels.
 */
#include "engine/platform/safe_area_insets.h"

#include <gtest/gtest.h>
#include <string>

using engine::Rect;
using engine::SafeAreaInsets;
using engine::Vector2;

namespace {

// The insets are listed as top, right, bottom, left; the size and the expected area are in pixels.
struct SafeAreaCase {
    std::string name;
    Vector2 pixels;
    float pixelsPerPoint;
    SafeAreaInsets insets;
    Rect expected;
};

// The Screen's safe area has its origin at the bottom left: the bottom inset moves it up, the top one only
// shortens it.
TEST(SafeAreaWithin, TurnsThePagesInsetsIntoTheScreensArea) {
    // For the notch, a top of 47 and a bottom of 34 points at 3 pixels each take 141 and 102
    // pixels off the height, and y becomes 102. When insets exceed the screen, the size stops at
    // zero: 100 - 160 gives a width of 0, not -60.
    const SafeAreaCase cases[] = {
        {"no insets", {1170, 2532}, 3, {}, {0, 0, 1170, 2532}},
        {"notch and home bar", {1170, 2532}, 3, {47, 0, 34, 0}, {0, 102, 1170, 2532 - 141 - 102}},
        {"landscape notch on the left", {2532, 1170}, 3, {0, 47, 21, 47}, {141, 63, 2532 - 282, 1170 - 63}},
        {"one CSS pixel per pixel", {800, 600}, 1, {10, 20, 30, 40}, {40, 30, 800 - 60, 600 - 40}},
        {"insets wider than the screen", {100, 100}, 2, {30, 40, 30, 40}, {80, 60, 0, 0}},
    };
    for (const auto& test : cases) {
        const Rect area = engine::SafeAreaWithin(test.pixels, test.pixelsPerPoint, test.insets);
        EXPECT_FLOAT_EQ(area.x, test.expected.x) << test.name;
        EXPECT_FLOAT_EQ(area.y, test.expected.y) << test.name;
        EXPECT_FLOAT_EQ(area.width, test.expected.width) << test.name;
        EXPECT_FLOAT_EQ(area.height, test.expected.height) << test.name;
    }
}

} // namespace
