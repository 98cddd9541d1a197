/*
 * Drives a scroll rect with wheel, drag, fling and direct calls, and reads the outcome as the
 * content's anchored y. With 1,000 units of content in a 300-unit view, y = 0 shows the top and
 * 1000 - 300 = 700 shows the bottom. The pointer helpers hand input to the world and then step one
 * frame, so a test reads the position after that input has been handled. Tests that follow springs
 * or gliding let further frames pass with Wait.
 */
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// A 200 x 300 viewport in the middle of the canvas (window pixels 125..325 across, 250..550 down) holding
// a 1,000-unit list that starts with its top at the viewport's top.
struct ScrollRectTest : engine::testing::PointerTestWorld {
    // Members are built in the order they stand: the view must exist before the scroll rect is
    // added to it and the content is placed under it.
    GameObject& view =
        Place(canvasObject, "Scroll View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 300}})
            .GetGameObject();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    // Hung from the view's top edge by its own top, so a growing y lifts the content and shows
    // what lies further down.
    RectTransform& content = Place(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000}});
    const Vector2 middle{225, 400};

    ScrollRectTest() {
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll.SetContent(&content);
        // One wheel step is worth 50 units; the expected positions below are worked out from it.
        scroll.ScrollSensitivity = 50;
        world.Step(Frame);
    }

    float Y() const { return content.AnchoredPosition().y; }
};

} // namespace

// A wheel step takes y to start - steps * 50, and the movement type then deals with what lies
// outside 0..700. From 20, one step up gives -30: clamped makes it 0 at once, elastic shows nearly
// -30 and returns to 0, unrestricted leaves it at -30.
TEST_F(ScrollRectTest, WheelMovesTheContentAndEachMovementTypeKeepsItsEdgesItsOwnWay) {
    struct Case {
        const char* label;
        MovementType movement;
        float start;
        float steps;
        // Right after the step's frame (an elastic spring has pulled back a little by then), and once it has
        // settled.
        float moved;
        float settled;
    };
    // The content can go from 0 (top in view) to 700 (bottom in view).
    const std::vector<Case> cases{
        {"down in the middle", MovementType::Clamped, 300, -2, 400, 400},
        {"up in the middle", MovementType::Elastic, 300, 1, 250, 250},
        {"clamped past the top", MovementType::Clamped, 20, 1, 0, 0},
        {"clamped past the bottom", MovementType::Clamped, 680, -1, 700, 700},
        {"elastic past the top springs back", MovementType::Elastic, 20, 1, -30, 0},
        {"elastic past the bottom springs back", MovementType::Elastic, 680, -1, 730, 700},
        {"unrestricted stays past the top", MovementType::Unrestricted, 20, 1, -30, -30},
    };
    for (const Case& test : cases) {
        scroll.Movement = test.movement;
        // The cases share one scroll rect, so speed left over from the case before must go before
        // the new start is set.
        scroll.StopMovement();
        content.SetAnchoredPosition({0, test.start});
        world.Step(Frame);
        Wheel(middle, test.steps);
        EXPECT_NEAR(Y(), test.moved, 2) << test.label;
        Wait(1);
        EXPECT_NEAR(Y(), test.settled, 0.5) << test.label;
    }
}

TEST_F(ScrollRectTest, ElasticContentPulledPastTheTopGivesLessThanThePullAndReturnsWhenLetGo) {
    // Inertia is off so that the speed of the pull has no part in the return measured after the
    // release.
    scroll.Inertia = false;
    Press(middle);
    for (int step = 1; step <= 10; ++step) MoveTo(middle + Vector2{0, 15.0f * step});
    // 140 pixels down past the start: the rubber band shows less than that, but some.
    EXPECT_LT(Y(), -20);
    EXPECT_GT(Y(), -140);
    const float pulled = Y();
    // Let go where the last move ended, so the release adds no pull of its own.
    Release(middle + Vector2{0, 150});

    // Five frames on, the content must be on its way but not yet home, which tells a gradual
    // return from a jump.
    Wait(0.1);
    EXPECT_GT(Y(), pulled);
    EXPECT_LT(Y(), 0);
    Wait(1);
    EXPECT_NEAR(Y(), 0, 0.5);
}

TEST_F(ScrollRectTest, ClampedContentCannotBeDraggedPastAnEdge) {
    scroll.Movement = MovementType::Clamped;
    Drag(middle, middle + Vector2{0, 150});
    EXPECT_FLOAT_EQ(Y(), 0);
    // From 650 a drag of 150 pixels up would reach 800, so the bottom edge has to hold it at 700.
    content.SetAnchoredPosition({0, 650});
    Drag(middle, middle - Vector2{0, 150});
    EXPECT_FLOAT_EQ(Y(), 700);
}

TEST_F(ScrollRectTest, FlungContentGlidesOnSlowingDownUntilItStops) {
    content.SetAnchoredPosition({0, 100});
    world.Step(Frame);
    Press(middle);
    // 20 pixels a frame at 50 frames a second is a pull of 1,000 pixels a second upwards, hence
    // the positive velocity expected at the release.
    for (int step = 1; step <= 5; ++step) MoveTo(middle - Vector2{0, 20.0f * step});
    Release(middle - Vector2{0, 100});
    const float letGo = Y();
    const float speed = scroll.Velocity().y;
    EXPECT_GT(speed, 0);

    Wait(0.2);
    const float after = Y();
    EXPECT_GT(after, letGo);
    EXPECT_LT(scroll.Velocity().y, speed);
    Wait(5);
    // The speed has to become exactly zero; a tiny remainder could let the content creep and break
    // the equality checked half a second later.
    EXPECT_EQ(scroll.Velocity().y, 0);
    const float stopped = Y();
    Wait(0.5);
    EXPECT_EQ(Y(), stopped);
    EXPECT_LE(Y(), 700);
}

// The normalized position is 1 - y / 700 here, so y = 175 gives 0.75. Each case is read one way
// and then set the other way.
TEST_F(ScrollRectTest, NormalizedPositionIsOneAtTheTopAndZeroAtTheBottom) {
    struct Case {
        float y;
        float normalized;
    };
    for (auto [y, normalized] : std::vector<Case>{{0, 1}, {700, 0}, {350, 0.5f}, {175, 0.75f}}) {
        content.SetAnchoredPosition({0, y});
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), normalized, 1e-5) << y;
        // 123 is none of the cases' positions, so the setter has to move the content for the check
        // to pass.
        content.SetAnchoredPosition({0, 123});
        scroll.SetVerticalNormalizedPosition(normalized);
        EXPECT_NEAR(Y(), y, 1e-3) << normalized;
    }
    // Content shorter than the viewport stays where it is.
    content.SetSizeDelta({0, 200});
    content.SetAnchoredPosition({0, 0});
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, ListenersHearTheNormalizedPositionWhenTheContentMoves) {
    std::vector<float> heard;
    scroll.OnValueChanged.AddListener([&](Vector2 position) { heard.push_back(position.y); });
    scroll.Movement = MovementType::Clamped;
    // The content is already at the top and clamped, so a step up moves nothing and listeners must
    // stay silent.
    Wheel(middle, 1);
    EXPECT_TRUE(heard.empty());
    // Seven steps down are 350 units, half of the 700 available, and arrive as a single call with
    // 0.5.
    Wheel(middle, -7);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0.5f, 1e-5);
}

// With 5 units to spare, a rectangle at 500 of height 40 ends at 545, so the view's 300 units must
// start at 245. At the content's end the same sum gives 980 + 20 + 5 - 300 = 705, which the edge
// cuts to 700.
TEST_F(ScrollRectTest, ScrollingARectangleIntoViewMovesTheLeastAndKeepsTheEdges) {
    struct Case {
        const char* label;
        float start;
        // The rectangle's top, counted down from the content's top, and its height.
        float top;
        float height;
        float moved;
    };
    // The view shows 300 units from the content's top at Y; 5 units to spare around the rectangle.
    const std::vector<Case> cases{
        {"below the view: its bottom comes up to the view's", 0, 500, 40, 245},
        {"above the view: its top comes down to the view's", 300, 100, 40, 95},
        {"in view: nothing moves", 100, 150, 40, 100},
        {"taller than the view: its top shows", 0, 200, 500, 195},
        {"at the content's end: no further than the edge", 0, 980, 20, 700},
        {"at the content's top: no further than the edge", 400, 0, 40, 0},
    };
    RectTransform& target = Place(content.GetGameObject(), "Target", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {}});
    for (const Case& test : cases) {
        content.SetAnchoredPosition({0, test.start});
        // Tops are counted downwards while anchored y grows upwards, hence the minus sign.
        target.SetAnchoredPosition({0, -test.top});
        target.SetSizeDelta({0, test.height});
        scroll.ScrollIntoView(target, 5);
        EXPECT_NEAR(Y(), test.moved, 1e-3) << test.label;
        EXPECT_EQ(scroll.Velocity(), Vector2{}) << test.label;
    }
}
