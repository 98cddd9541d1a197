/*
 * Checks the tap and drag gestures by playing them on a real button and slider. The gestures take
 * a wait callback and use it to let frames pass, so the test's world moves on between press, move
 * and release. Afterwards the pointer must be up again.
 */
#include "engine/input/pointer_gestures.h"
#include "engine/ui/events_pointer_world.h"
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A button in the top half of the canvas and a 200 x 20 slider below it, played by the gestures the shots
// and the scripted session use.
struct PointerGesturesTest : engine::testing::PointerTestWorld {
    Button& button =
        MakeButton(canvasObject, "Button", {{0.5f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}, {}, {100, 40}});
    // Members are built in the order they are declared, and the Slider and its fill are both
    // attached to this object.
    GameObject& sliderObject =
        Place(canvasObject, "Slider", {{0.5f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.5f}, {}, {200, 20}})
            .GetGameObject();
    Slider& slider = sliderObject.AddComponent<Slider>();
    RectTransform& fill =
        Place(Place(sliderObject, "Fill Area", Stretched()).GetGameObject(), "Fill", Stretched());
    int clicks = 0;
    int framesRun = 0;
    // Steps the world one frame at a time and counts the frames, so a test can tell how long a
    // gesture took.
    WaitFrames wait = [this](int frames) {
        for (; frames > 0; --frames, ++framesRun) world.Step(Frame);
    };

    // Anchored to all four corners with no size of its own, so it fills its parent.
    static Placement Stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }

    PointerGesturesTest() {
        sliderObject.AddComponent<Image>();
        fill.GetGameObject().AddComponent<Image>();
        slider.SetFillRect(&fill);
        button.OnClick.AddListener([this] { ++clicks; });
        world.Step(Frame);
    }
};

} // namespace

TEST_F(PointerGesturesTest, ATapClicksTheControlUnderItOnceAndLetsThePageSettle) {
    TapPointer(input(), CenterOf(*button.GetComponent<RectTransform>()), wait);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input().PointerHeld());
    EXPECT_GE(framesRun, SettleFrames);
}

TEST_F(PointerGesturesTest, ADragCarriesTheSliderByItsDistance) {
    // The slider is 200 wide and starts at x = 125, so this is a quarter of the way along.
    // Dragging 100 adds half its width: 0.25 + 0.5 = 0.75.
    const Vector2 quarter{125 + 200 * 0.25f, 600};
    DragPointer(input(), quarter, {100, 0}, wait);
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(input().PointerHeld());
}
