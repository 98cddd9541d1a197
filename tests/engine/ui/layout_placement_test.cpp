/*
 * Checks the named ways to place a child inside its parent by comparing the rectangle each one
 * produces with numbers worked out by hand. Place() creates the child with the given placement,
 * and WorldRect() reads back where it ended up. The expected rectangles rest on a canvas of 450 by
 * 800, so they hold only while the window keeps the fixture's size.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/placement.h"
#include "ui_test_world.h"

using namespace engine;
using engine::testing::ExpectRectNear;

namespace {

struct PlacementTest : engine::testing::UiTestWorld {};

} // namespace

// Each named placement in the 450 x 800 canvas, as the rectangle a player sees.
TEST_F(PlacementTest, NamedPlacementsPutTheChildWhereTheirNamesSay) {
    struct Case {
        const char* label;
        Placement placement;
        // Given as x, y, width and height, with y measured up from the bottom of the canvas.
        Rect expected;
    };
    // Inset takes left, top, right, bottom: the height is 800 - 10 - 20 = 770. Top measures
    // downwards: 800 - 10 - 60 = 730. At uses its anchor as the pivot too, so the right edge is at
    // 450 - 16 and x is 434 - 96 = 338. Two half columns each give up 6 units at the middle, 225,
    // ending at 219 and starting at 231. Lines are centred on their position, so Down(100) starts
    // at 99.5.
    const std::vector<Case> cases{
        {"fill with a margin", Placement::Fill(10), {10, 10, 430, 780}},
        {"inset by side", Placement::Inset(5, 10, 15, 20), {5, 20, 430, 770}},
        {"area of the lower right quarter",
         Placement::Area({0.5f, 0}, {1, 0.5f}, 4, 6, 8, 10),
         {229, 10, 213, 384}},
        {"band below the top", Placement::Top(10, 60, 20), {20, 730, 410, 60}},
        {"band above the bottom", Placement::Bottom(16, 48, 8), {8, 16, 434, 48}},
        {"between top and bottom", Placement::Between(48, 12, 20), {20, 12, 410, 740}},
        {"fixed size at the right edge", Placement::At({1, 0.5f}, {-16, 0}, {96, 48}), {338, 376, 96, 48}},
        {"left half of a band", Placement::Column(10, 50, 0, 0.5f), {16, 740, 203, 50}},
        {"right half of a band", Placement::Column(10, 50, 0.5f, 1), {231, 740, 203, 50}},
        {"middle third at the bottom",
         Placement::BottomColumn(20, 40, 1.0f / 3, 2.0f / 3, 10, 0),
         {155, 20, 140, 40}},
        {"line across the middle", Placement::Across(0.5f, 25, 2), {0, 424, 450, 2}},
        {"line down", Placement::Down(100), {99.5f, 0, 1, 800}},
    };
    for (const Case& test : cases) {
        RectTransform& rect = Place(canvasObject, test.label, test.placement);
        // The child must also be found under the canvas by the name it was given.
        EXPECT_EQ(canvasObject.FindChild(test.label), &rect.GetGameObject()) << test.label;
        ExpectRectNear(rect.WorldRect(), test.expected, test.label);
    }
}

// Neighbouring columns of one band leave exactly the gap between them, so a row of buttons lines up.
TEST_F(PlacementTest, ColumnsOfOneBandMeetAtTheGap) {
    constexpr float gap = 12;
    // The shares are uneven, a quarter, a half and a quarter, so the gap must not depend on how
    // wide the neighbours are.
    const Rect left = Place(canvasObject, "A", Placement::Column(0, 40, 0, 0.25f, gap, 16)).WorldRect();
    const Rect middle = Place(canvasObject, "B", Placement::Column(0, 40, 0.25f, 0.75f, gap, 16)).WorldRect();
    const Rect right = Place(canvasObject, "C", Placement::Column(0, 40, 0.75f, 1, gap, 16)).WorldRect();
    EXPECT_NEAR(middle.x - (left.x + left.width), gap, 1e-3f);
    EXPECT_NEAR(right.x - (middle.x + middle.width), gap, 1e-3f);
    // The outer edge keeps the side margin of 16 instead of the gap; 450 is the width of the
    // canvas.
    EXPECT_NEAR(450 - (right.x + right.width), 16, 1e-3f);
}
