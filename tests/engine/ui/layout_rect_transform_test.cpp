/*
 * Checks how a rectangle's anchors, pivot, position and size turn into a place on the canvas and
 * in the window, and that the conversions also work backwards. The tests place children under the
 * fixture's canvas, change them through one setter and read the result through other getters, so
 * the different views of the same layout must agree. Later tests cover scale, changes of parent,
 * the change counter and the fit of the canvas to the window. Unless a test resizes the window,
 * the canvas is 450 by 800 with one pixel a unit.
 */
#include "engine/scene/game_object.h"
#include "ui_test_world.h"

using namespace engine;
using engine::testing::ExpectRectNear;
using engine::testing::ExpectVectorNear;

namespace {

struct LayoutTest : engine::testing::UiTestWorld {};

} // namespace

TEST_F(LayoutTest, AnchorsPivotAndPositionPlaceTheRectangleInTheCanvas) {
    struct Case {
        const char* label;
        Placement placement;
        Rect expected;
    };
    // The size is the stretch between the anchors plus the size delta, and the pivot says which
    // point of the rectangle sits at the position. For the top bar the width is 450 - 40 = 410,
    // and its top edge is 10 below 800, so y is 790 - 60 = 730.
    const std::vector<Case> cases{
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}}, {175, 380, 100, 40}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 40}}, {10, 20, 100, 40}},
        {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 40}}, {340, 740, 100, 40}},
        {"pivot at top left", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 40}}, {225, 360, 100, 40}},
        {"stretched both ways", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {10, 20, 430, 760}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 60}}, {20, 730, 410, 60}},
        {"left column", {{0, 0}, {0, 1}, {0, 0.5f}, {5, 0}, {50, 0}}, {5, 0, 50, 800}},
    };
    for (const Case& test : cases) {
        RectTransform& rect = Place(canvasObject, test.label, test.placement);
        ExpectRectNear(rect.WorldRect(), test.expected, test.label);
        // The local rectangle has the same size and puts the pivot at the origin.
        const Rect local = rect.GetRect();
        ExpectVectorNear(local.Size(), test.expected.Size(), test.label);
        // A centred 100 by 40 box starts at (-50, -20); with its pivot at the top left it starts
        // at (0, -40).
        ExpectVectorNear(local.Min(), -local.Size().Scale(test.placement.Pivot), test.label);
    }
}

TEST_F(LayoutTest, OffsetsSetAndReadBackAndMatchTheCornerFormula) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    };
    const std::vector<Case> cases{
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {20, -80}, {-20, -10}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {-50, -20}, {50, 20}},
        {{0.2f, 0.1f}, {0.7f, 0.4f}, {0.25f, 0.75f}, {3, -4}, {5, 6}},
    };
    const Rect parent{0, 0, 450, 800};
    int index = 0;
    for (const Case& test : cases) {
        const std::string label = "case " + std::to_string(index++);
        // Position and size are left at their defaults, because the two offsets set next determine
        // both.
        RectTransform& rect = Place(canvasObject, label, {test.anchorMin, test.anchorMax, test.pivot});
        rect.SetOffsetMin(test.offsetMin);
        rect.SetOffsetMax(test.offsetMax);
        ExpectVectorNear(rect.OffsetMin(), test.offsetMin, label);
        ExpectVectorNear(rect.OffsetMax(), test.offsetMax, label);
        // The pivot has no part in this: the size delta is simply the difference of the offsets,
        // (-40, -60) in the first case.
        ExpectVectorNear(rect.SizeDelta(), test.offsetMax - test.offsetMin, label);
        // Each corner is its anchor's point in the parent plus its offset. In the last case the
        // lower anchor is at (90, 80), so the corner is at (93, 76); the upper one is at (315,
        // 320), so that corner is at (320, 326).
        const Vector2 min = Vector2::LerpEach(parent.Min(), parent.Max(), test.anchorMin) + test.offsetMin;
        const Vector2 max = Vector2::LerpEach(parent.Min(), parent.Max(), test.anchorMax) + test.offsetMax;
        ExpectRectNear(rect.WorldRect(), Rect::FromMinMax(min, max), label);
    }
}

TEST_F(LayoutTest, SettingOneOffsetKeepsTheOppositeCorner) {
    // With this pivot the box runs from (20, 26) to (120, 66). Because the pivot is off centre,
    // moving one corner has to change both size and position for the other corner to stay.
    RectTransform& rect = Place(canvasObject, "Box", {{0, 0}, {0, 0}, {0.3f, 0.6f}, {50, 50}, {100, 40}});
    const Vector2 max = rect.OffsetMax();
    rect.SetOffsetMin({0, 0});
    ExpectVectorNear(rect.OffsetMax(), max);
    const Vector2 min = rect.OffsetMin();
    rect.SetOffsetMax({300, 200});
    ExpectVectorNear(rect.OffsetMin(), min);
    // Both corners have been set by now, so nothing of the first placement may remain.
    ExpectRectNear(rect.WorldRect(), {0, 0, 300, 200});
}

TEST_F(LayoutTest, LocalPositionAndAnchoredPositionRoundTrip) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot;
        Vector3 localPosition;
        Vector2 anchoredPosition;
    };
    // The canvas's pivot is its centre (225, 400); the anchor reference is measured from there.
    const std::vector<Case> cases{
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20, 0}, {10, 20}},
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0, 0}, {225, 400}},
        {{1, 1}, {1, 1}, {0, 0}, {225, 400, 3}, {0, 0}},
        {{0, 0}, {1, 1}, {0, 0}, {-225, -400, 0}, {0, 0}},
        {{0, 0}, {1, 1}, {1, 0}, {0, 0, 0}, {-225, 400}},
    };
    int index = 0;
    for (const Case& test : cases) {
        const std::string label = "case " + std::to_string(index++);
        // The position starts at (7, 7), which is no case's expected value, so a setter without
        // effect would be noticed.
        RectTransform& rect =
            Place(canvasObject, label, {test.anchorMin, test.anchorMax, test.pivot, {7, 7}});
        rect.SetLocalPosition(test.localPosition);
        ExpectVectorNear(rect.AnchoredPosition(), test.anchoredPosition, label);
        // The anchored position has no depth, so z must survive by itself. It is compared exactly
        // because it is stored and not calculated.
        EXPECT_EQ(rect.LocalPosition().z, test.localPosition.z) << label;
        ExpectVectorNear(rect.LocalPosition().Flat(), test.localPosition.Flat(), label);

        rect.SetAnchoredPosition(test.anchoredPosition + Vector2{1, 2});
        // The two positions differ by a fixed offset as long as anchors and pivot stay, so moving
        // one by (1, 2) moves the other by the same amount.
        ExpectVectorNear(rect.LocalPosition().Flat(), test.localPosition.Flat() + Vector2{1, 2}, label);
        ExpectVectorNear(rect.WorldPosition(), Vector2{225, 400} + test.localPosition.Flat() + Vector2{1, 2},
                         label);
    }
}

TEST_F(LayoutTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    RectTransform& rect = Place(canvasObject, "Bar", {{0.1f, 0}, {0.9f, 1}, {0.5f, 0.5f}});
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 200);
    rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
    ExpectVectorNear(rect.GetRect().Size(), {200, 50});
    ExpectVectorNear(rect.AnchorMin(), {0.1f, 0});
    ExpectVectorNear(rect.AnchorMax(), {0.9f, 1});
    // The anchors span 0.8 * 450 = 360 units across and all 800 upwards, so the wanted size is
    // reached with a negative delta of (-160, -750).
    ExpectVectorNear(rect.SizeDelta(), {200 - 360, 50 - 800});
}

TEST_F(LayoutTest, NestedRectanglesUnderAScaledCanvas) {
    struct Case {
        Vector2 window;
        float scale;
        float canvasHeight;
    };
    // The third window is taller than the reference shape: the scale stays at 900 / 450 = 2, and
    // the canvas grows to 1800 / 2 = 900 units.
    for (const Case& test : std::vector<Case>{
             {{450, 800}, 1, 800}, {{900, 1600}, 2, 800}, {{900, 1800}, 2, 900}, {{1080, 1920}, 2.4f, 800}}) {
        ResizeWindow(test.window);
        const std::string label = std::to_string(test.window.x) + "x" + std::to_string(test.window.y);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), test.scale) << label;
        ExpectVectorNear(canvas.Size(), {450, test.canvasHeight}, label);

        // A 200 x 100 panel at the top left, 10 units in; inside it a child filling it but for a 5-unit
        // margin.
        GameObject& holder = canvasObject.CreateChild("Holder " + label);
        // The holder fills the canvas, so the panel is laid out as if directly in it. Holders from
        // earlier windows stay in the scene, and the label in the name tells them apart.
        RectTransform::Of(holder).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(holder).SetSizeDelta({0, 0});
        RectTransform& panel = Place(holder, "Panel", {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100}});
        RectTransform& inner = Place(panel.GetGameObject(), "Inner", {{0, 0}, {1, 1}});
        inner.SetOffsetMin({5, 5});
        inner.SetOffsetMax({-5, -5});

        // The panel hangs from the top: its bottom is 10 + 100 units below the canvas height. The
        // inner one starts 5 units above that.
        ExpectRectNear(panel.WorldRect(), {10, test.canvasHeight - 110, 200, 100}, label);
        ExpectRectNear(inner.WorldRect(), {15, test.canvasHeight - 105, 190, 90}, label);
        const PixelRect pixels = *inner.WindowRect();
        EXPECT_NEAR(pixels.x, 15 * test.scale, 1e-3f) << label;
        // Window y counts from the top, so it is the 10 units of the panel plus the 5 of the
        // margin, whatever the height of the canvas.
        EXPECT_NEAR(pixels.y, 15 * test.scale, 1e-3f) << label;
        EXPECT_NEAR(pixels.width, 190 * test.scale, 1e-3f) << label;
        EXPECT_NEAR(pixels.height, 90 * test.scale, 1e-3f) << label;
    }
}

TEST_F(LayoutTest, ParentScaleGrowsItsRectangleAndChildrenAboutThePivot) {
    RectTransform& parent =
        Place(canvasObject, "Parent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    RectTransform& corner =
        Place(parent.GetGameObject(), "Corner", {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {10, 10}});
    RectTransform& half = Place(parent.GetGameObject(), "Half", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}});
    // Unscaled, the parent covers 175 to 275 by 350 to 450. Doubling it about its centre (225,
    // 400) gives 125 to 325 by 300 to 500, so the corner child moves to (325, 500) and its size
    // doubles too.
    parent.SetLocalScale({2, 2, 1});

    ExpectRectNear(parent.WorldRect(), {125, 300, 200, 200});
    ExpectRectNear(corner.WorldRect(), {325, 500, 20, 20});
    ExpectRectNear(half.WorldRect(), {125, 300, 100, 200});
    ExpectVectorNear(corner.WorldScale(), {2, 2});
    // The local values are untouched by the scale above.
    ExpectVectorNear(corner.GetRect().Size(), {10, 10});

    corner.SetLocalScale({0.5f, 3, 1});
    // Scales multiply down the tree: 10 * 0.5 * 2 = 10 wide and 10 * 3 * 2 = 60 high. The pivot is
    // at the bottom left, so that corner stays put.
    ExpectRectNear(corner.WorldRect(), {325, 500, 10, 60});
}

TEST_F(LayoutTest, ChangesAboveAndMovesToAnotherParentReachTheCachedRectangles) {
    RectTransform& left = Place(canvasObject, "Left", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
    RectTransform& right = Place(canvasObject, "Right", {{0, 0}, {0, 0}, {0, 0}, {300, 0}, {100, 100}});
    RectTransform& child =
        Place(left.GetGameObject(), "Child", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Reading the rectangle before each change matters: it gives a cached value the chance to be
    // out of date afterwards.
    ExpectRectNear(child.WorldRect(), {0, 0, 100, 100});

    left.SetSizeDelta({50, 60});
    ExpectRectNear(child.WorldRect(), {0, 0, 50, 60});

    // Moving the object changes none of its own values, yet its rectangle must follow the new parent.
    child.GetGameObject().SetParent(&right.GetGameObject());
    // The child keeps its layout values and not its place on screen, so with full stretch it takes
    // on exactly the new parent's rectangle.
    ExpectRectNear(child.WorldRect(), {300, 0, 100, 100});

    // A window wider than the reference's shape gives the canvas the extra width.
    ResizeWindow({900, 1000});
    ExpectRectNear(child.WorldRect(), {300, 0, 100, 100});
    // The scale is the smaller of 900 / 450 and 1000 / 800, which is 1.25, so the width becomes
    // 900 / 1.25 = 720. The child stays where it was because its parent is anchored to the left
    // edge.
    ExpectVectorNear(canvasRect.GetRect().Size(), {720, 800});
}

TEST_F(LayoutTest, LayoutVersionMovesOnlyWhenAValueChanges) {
    RectTransform& rect = Place(canvasObject, "Box", {});
    // The counter belongs to the class and not to one rectangle, so the box has to be placed
    // before it is read.
    const unsigned long before = RectTransform::LayoutVersion();
    // Writing back the present values must not count as a change.
    rect.SetSizeDelta(rect.SizeDelta());
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    EXPECT_EQ(RectTransform::LayoutVersion(), before);
    rect.SetAnchoredPosition({1, 0});
    EXPECT_NE(RectTransform::LayoutVersion(), before);
}

TEST_F(LayoutTest, WindowPixelsConvertToLocalPointsAndBack) {
    ResizeWindow({900, 1600});
    RectTransform& rect = Place(canvasObject, "Box", {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 40}});
    rect.SetLocalScale({2, 2, 1});
    // The box covers canvas (100..200, 200..280): window x 200..400, y 1600-560..1600-400.
    const auto local = rect.WindowToLocal({300, 1120});
    // The conversion can come back empty, and reading the point below would then be invalid.
    ASSERT_TRUE(local.has_value());
    // Pixel (300, 1120) is canvas (150, 240). That is (50, 40) from the box's corner, and dividing
    // by the scale of 2 gives (25, 20).
    ExpectVectorNear(*local, {25, 20});
    // These points lie one pixel inside the top-left corner, one pixel past the left edge and one
    // pixel below the bottom edge.
    EXPECT_TRUE(rect.ContainsWindowPoint({201, 1041}));
    EXPECT_FALSE(rect.ContainsWindowPoint({199, 1100}));
    EXPECT_FALSE(rect.ContainsWindowPoint({300, 1201}));
}

// The whole reference area fits any window: the scale is the smaller axis's, and the extra room makes the
// canvas wider or taller than the reference, never smaller.
TEST_F(LayoutTest, TheCanvasFitsTheReferenceAreaBothWays) {
    struct Case {
        Vector2 window;
        float scale;
        Vector2 size;
    };
    // For 800 by 600 the two ratios are 1.78 and 0.75; the smaller one wins, and the width becomes
    // 800 / 0.75 = 1066.667. For 900 by 3200 the width decides with 2, and the height becomes
    // 1600.
    const std::vector<Case> cases{
        {{450, 800}, 1, {450, 800}},           {{360, 640}, 0.8f, {450, 800}},
        {{480, 800}, 1, {480, 800}},           {{800, 600}, 0.75f, {1066.667f, 800}},
        {{1280, 720}, 0.9f, {1422.222f, 800}}, {{900, 3200}, 2, {450, 1600}},
    };
    for (const Case& test : cases) {
        ResizeWindow(test.window);
        EXPECT_NEAR(canvas.ScaleFactor(), test.scale, 1e-4f) << test.window.x << "x" << test.window.y;
        ExpectVectorNear(canvasRect.GetRect().Size(), test.size, std::to_string(test.window.x));
        // The canvas's top right corner is the window's.
        ExpectVectorNear(canvas.CanvasToWindow(test.size), {test.window.x, 0}, std::to_string(test.window.x));
    }
}
