#include "engine/ui/rect_mask.h"
#include "engine/ui/smooth_scroll_rect.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Two equal 200 x 300 scroll views over 2,000-unit lists, side by side: a plain one on the left and a
// smooth one on the right, both scrolled 40 units a wheel step from the same place.
struct SmoothScrollRectTest : engine::testing::PointerTestWorld {
    ScrollRect& plain = MakeView<ScrollRect>("Plain", -110);
    SmoothScrollRect& smooth = MakeView<SmoothScrollRect>("Smooth", 110);
    const Vector2 overPlain{115, 400};
    const Vector2 overSmooth{335, 400};

    SmoothScrollRectTest() {
        for (ScrollRect* view : {&plain, static_cast<ScrollRect*>(&smooth)})
            view->Content()->SetAnchoredPosition({0, 500});
        world.Step(Frame);
    }

    template <class View>
    View& MakeView(const std::string& name, float x) {
        GameObject& object = Place(canvasObject, name,
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {200, 300}})
                                 .GetGameObject();
        object.AddComponent<Image>();
        object.AddComponent<RectMask>();
        View& view = object.AddComponent<View>();
        view.SetContent(&Place(object, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 2000}}));
        view.ScrollSensitivity = 40;
        return view;
    }

    static float Y(const ScrollRect& view) { return view.Content()->AnchoredPosition().y; }
};

} // namespace

TEST_F(SmoothScrollRectTest, NewSmoothScrollViewHasTheAuthoredDefaults) {
    const SmoothScrollRect fresh;
    EXPECT_TRUE(fresh.SmoothScrolling);
    EXPECT_FLOAT_EQ(fresh.SmoothScrollTime, 0.08f);
}

TEST_F(SmoothScrollRectTest, WheelStepGlidesToWhereThePlainStepJumps) {
    Wheel(overPlain, -1);
    Wheel(overSmooth, -1);
    EXPECT_FLOAT_EQ(Y(plain), 540);
    // The glide starts from where the content was.
    EXPECT_NEAR(Y(smooth), 500, 1e-3);
    world.Step(Frame);
    EXPECT_GT(Y(smooth), 500);
    EXPECT_LT(Y(smooth), 540);
    Wait(0.08);
    EXPECT_NEAR(Y(smooth), 540, 1e-2);
}

TEST_F(SmoothScrollRectTest, QuickStepsAddUpToWhereThePlainStepsEnd) {
    for (int step = 0; step < 3; ++step) {
        Wheel(overPlain, -1);
        Wheel(overSmooth, -1);
    }
    // Six frames of 0.02 s: the smooth steps came within its 0.08 s glide of each other.
    EXPECT_FLOAT_EQ(Y(plain), 620);
    EXPECT_LT(Y(smooth), 620);
    Wait(0.1);
    EXPECT_NEAR(Y(smooth), Y(plain), 1e-2);
}

TEST_F(SmoothScrollRectTest, GlideRunsOnTheRealClockWhenTheGameIsPaused) {
    world.Time().TimeScale = 0;
    Wheel(overSmooth, 1);
    Wait(0.08);
    EXPECT_NEAR(Y(smooth), 460, 1e-2);
}

TEST_F(SmoothScrollRectTest, WithoutSmoothingEveryStepIsExactlyThePlainOne) {
    smooth.SmoothScrolling = false;
    // Past the top too, where the authored elastic movement lets both go beyond the edge alike.
    for (float steps : {-1.0f, 2.0f, 1.0f, -3.0f, 12.0f}) {
        Wheel(overPlain, steps);
        Wheel(overSmooth, steps);
        EXPECT_FLOAT_EQ(Y(smooth), Y(plain)) << steps;
    }
    EXPECT_EQ(smooth.Movement, MovementType::Elastic);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(SmoothScrollRectTest, WheelClampsTheViewAndAPressMakesItElasticAgain) {
    EXPECT_EQ(smooth.Movement, MovementType::Elastic);
    Wheel(overSmooth, 20);
    EXPECT_EQ(smooth.Movement, MovementType::Clamped);
    Wait(0.1);
    // Clamped: the glide stops at the top instead of going past it.
    EXPECT_NEAR(Y(smooth), 0, 1e-2);
    EXPECT_NEAR(smooth.VerticalNormalizedPosition(), 1, 1e-5);

    Press(overSmooth);
    EXPECT_EQ(smooth.Movement, MovementType::Elastic);
    Release(overSmooth);
}

TEST_F(SmoothScrollRectTest, InactiveSmoothScrollViewIgnoresTheWheel) {
    smooth.SetEnabled(false);
    PointerEventData data;
    data.ScrollDelta = {0, -1};
    smooth.OnScroll(data);
    Wait(0.1);
    EXPECT_FLOAT_EQ(Y(smooth), 500);
    EXPECT_EQ(smooth.Movement, MovementType::Elastic);
}
