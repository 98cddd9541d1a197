#include "engine/tween/ease.h"
#include "engine/ui/button_press_animation.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A button whose pointer trigger drives a press animation of its own panel, as the authored screens bind it.
struct ButtonPressAnimationTest : engine::testing::PointerTestWorld {
    Button& button = MakeButton(canvasObject, "Button", {});
    RectTransform& panel = *button.GetComponent<RectTransform>();
    ButtonPressAnimation& animation = button.GetGameObject().AddComponent<ButtonPressAnimation>();
    PointerTrigger& trigger = button.GetGameObject().AddComponent<PointerTrigger>();
    const Vector2 center = CenterOf(panel);

    ButtonPressAnimationTest() {
        animation.panel = &button.GetGameObject();
        trigger.PointerDown.AddListener(animation, &ButtonPressAnimation::PointerDown);
        trigger.PointerUp.AddListener(animation, &ButtonPressAnimation::PointerUp);
        world.Step(Frame);
    }

    float Scale() const { return panel.LocalScale().x; }
};

} // namespace

TEST_F(ButtonPressAnimationTest, NewAnimationHasTheAuthoredDefaults) {
    const ButtonPressAnimation fresh;
    EXPECT_FLOAT_EQ(fresh.pointerDownScale, 0.92f);
    EXPECT_FLOAT_EQ(fresh.pointerDownTime, 0.15f);
    EXPECT_EQ(fresh.pointerDownEase, Ease::OutQuart);
    EXPECT_FLOAT_EQ(fresh.pointerUpScale, 1);
    EXPECT_FLOAT_EQ(fresh.pointerUpTime, 0.2f);
    EXPECT_EQ(fresh.pointerUpEase, Ease::OutCubic);
    EXPECT_FALSE(fresh.isPressed);
}

TEST_F(ButtonPressAnimationTest, HeldPressShrinksThePanelAlongOutQuartAndReleaseSpringsItBack) {
    Press(center);
    EXPECT_TRUE(animation.isPressed);
    // Part way through the press the scale is on the out-quart curve.
    Wait(0.08);
    EXPECT_NEAR(Scale(), 1 - 0.08f * Evaluate(Ease::OutQuart, 0.08f / 0.15f), 1e-4);
    Wait(0.07);
    EXPECT_FLOAT_EQ(Scale(), 0.92f);
    Wait(1);
    EXPECT_FLOAT_EQ(Scale(), 0.92f);
    EXPECT_EQ(panel.LocalScale(), (Vector3{0.92f, 0.92f, 0.92f}));

    Release(center);
    EXPECT_FALSE(animation.isPressed);
    Wait(0.1);
    EXPECT_NEAR(Scale(), 0.92f + 0.08f * Evaluate(Ease::OutCubic, 0.5f), 1e-4);
    Wait(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonPressAnimationTest, ReleaseDuringThePressTweenStartsTheReleaseFromWhereThePanelStands) {
    Press(center);
    Wait(0.04);
    const float reached = Scale();
    EXPECT_LT(reached, 1);
    EXPECT_GT(reached, 0.92f);

    input().ReleasePointer(center);
    world.Step(Frame);
    // The release tween was made this frame and moves from the next: the press tween moved no further.
    EXPECT_FLOAT_EQ(Scale(), reached);
    Wait(0.1);
    EXPECT_NEAR(Scale(), reached + (1 - reached) * Evaluate(Ease::OutCubic, 0.5f), 1e-4);
    Wait(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(ButtonPressAnimationTest, SecondPressWithoutAReleaseIsIgnored) {
    animation.PointerDown();
    Wait(0.08);
    const size_t running = tweens.Count();
    animation.PointerDown();
    EXPECT_EQ(tweens.Count(), running);
    EXPECT_TRUE(animation.isPressed);
    // The first press ends on time; a second tween from here would still be on its way.
    Wait(0.08);
    EXPECT_FLOAT_EQ(Scale(), 0.92f);
}

TEST_F(ButtonPressAnimationTest, DraggingAwayInAScrollViewReleasesThePanel) {
    // The trigger's button sits in a scroll view: the drag takes the press away and the panel springs back.
    auto& scroll = canvasObject.AddComponent<ScrollRect>();
    scroll.SetContent(&RectTransform::Of(canvasObject));
    Press(center);
    for (int step = 1; step <= 3; ++step) MoveTo(center + Vector2{0, 10.0f * step});
    EXPECT_FALSE(animation.isPressed);
    Wait(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1);
    Release(center + Vector2{0, 30});
}

TEST_F(ButtonPressAnimationTest, ClonedButtonAnimatesItsOwnPanel) {
    GameObject& copy = world.Instantiate(button.GetGameObject(), &canvasObject);
    copy.GetComponent<RectTransform>()->SetAnchoredPosition({0, 200});
    world.Step(Frame);
    Press(CenterOf(*copy.GetComponent<RectTransform>()));
    Wait(0.2);
    EXPECT_FLOAT_EQ(copy.GetComponent<RectTransform>()->LocalScale().x, 0.92f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(animation.isPressed);
    Release(CenterOf(*copy.GetComponent<RectTransform>()));
}

// A control that cannot be used looks it: the whole control, its label too, is drawn faded, and it does
// not give under the finger; once usable again it draws and moves as before.
TEST_F(ButtonPressAnimationTest, AControlThatCannotBeUsedLooksFadedAndDoesNotGive) {
    auto& label = RectTransform::Of(button.GetGameObject().CreateChild("Text"))
                      .GetGameObject()
                      .AddComponent<Text>("Go", 20);
    const auto labelAlpha = [&] {
        for (const DrawCommand& command : ui.BuildDrawList().commands)
            if (const auto* text = std::get_if<TextCommand>(&command)) return text->color.a;
        return -1.0f;
    };
    const float usable = labelAlpha();
    ASSERT_GT(usable, 0);
    for (const bool interactable : {false, true}) {
        button.SetInteractable(interactable);
        EXPECT_NEAR(labelAlpha(), interactable ? usable : usable * Selectable::DisabledOpacity, 1e-4f)
            << interactable;
        Press(center);
        Wait(0.2);
        EXPECT_FLOAT_EQ(Scale(), interactable ? 0.92f : 1.0f) << interactable;
        Release(center);
        Wait(0.3);
    }
    EXPECT_EQ(label.GetText(), "Go");
}
