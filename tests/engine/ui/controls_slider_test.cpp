/*
 * Checks a slider from two sides: values set by code, with their clamping, rounding and
 * notifications, and values set by pressing and dragging on the track. The fixture wires the fill
 * and the handle to the slider, then starts recording in told what listeners hear. A new slider
 * runs from 0 to 1 with its value at 0, and PixelAt maps that length onto window pixels 125 to
 * 325.
 */
#include "engine/ui/slider.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using engine::testing::ExpectVectorNear;

namespace {

// A 200 x 20 slider in the middle of the canvas: a fill area with its fill, and a handle area with a
// 20 x 20 handle, both areas as wide as the slider.
struct SliderTest : engine::testing::PointerTestWorld {
    GameObject& object =
        Place(canvasObject, "Slider", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 20}})
            .GetGameObject();
    Slider& slider = object.AddComponent<Slider>();
    RectTransform& fill = Place(Place(object, "Fill Area", Stretched()).GetGameObject(), "Fill", Stretched());
    RectTransform& handle = Place(Place(object, "Handle Slide Area", Stretched()).GetGameObject(), "Handle",
                                  {{}, {}, {0.5f, 0.5f}, {}, {20, 0}});
    std::vector<float> told;

    static Placement Stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }

    SliderTest() {
        object.AddComponent<Image>();
        fill.GetGameObject().AddComponent<Image>();
        handle.GetGameObject().AddComponent<Image>();
        slider.SetFillRect(&fill);
        slider.SetHandleRect(&handle);
        slider.OnValueChanged.AddListener([this](float value) { told.push_back(value); });
        world.Step(Frame);
    }

    // A window pixel at `along` (0..1) of the slider's length, on its middle line.
    Vector2 PixelAt(float along) const { return {125 + 200 * along, 400}; }
};

} // namespace

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float input, expected;
    };
    const std::vector<Case> cases{
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},  {0, 1, false, 7, 1},    {0, 10, true, 3.4f, 3},
        {0, 10, true, 3.6f, 4},      {0, 10, true, 12, 10}, {-5, 5, false, -7, -5}, {2, 4, false, 0, 2},
    };
    for (const Case& test : cases) {
        slider.SetWholeNumbers(test.whole);
        // The cases run on one slider, and the old maximum still holds when the new minimum is
        // set: going from -5..5 to 2..4 passes through 2..5. A case whose minimum lies above the
        // previous maximum would pass through an inverted range.
        slider.SetMinValue(test.min);
        slider.SetMaxValue(test.max);
        slider.SetValue(test.input);
        EXPECT_FLOAT_EQ(slider.Value(), test.expected)
            << test.input << " in " << test.min << ".." << test.max;
    }
}

TEST_F(SliderTest, ListenersHearOfChangesButNotOfQuietOrUnchangedValues) {
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValueWithoutNotify(0.8f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
    // Clamped to 1 first, and listeners hear the clamped value rather than the 2 asked for.
    slider.SetValue(2);
    EXPECT_EQ(told, (std::vector<float>{0.5f, 1}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEachDirection) {
    struct Case {
        SliderDirection direction;
        Vector2 fillMin, fillMax, handleAnchor;
    };
    const std::vector<Case> cases{
        {SliderDirection::LeftToRight, {0, 0}, {0.3f, 1}, {0.3f, 0}},
        {SliderDirection::RightToLeft, {0.7f, 0}, {1, 1}, {0.7f, 0}},
        {SliderDirection::BottomToTop, {0, 0}, {1, 0.3f}, {0, 0.3f}},
        {SliderDirection::TopToBottom, {0, 0.7f}, {1, 1}, {0, 0.7f}},
    };
    slider.SetValue(0.3f);
    for (const Case& test : cases) {
        // The value stays 0.3, so the change of direction alone has to move the anchors; the
        // reversed directions fill from 1 - 0.3 = 0.7 up to 1.
        slider.SetDirection(test.direction);
        ExpectVectorNear(fill.AnchorMin(), test.fillMin);
        ExpectVectorNear(fill.AnchorMax(), test.fillMax);
        const bool across =
            test.direction == SliderDirection::LeftToRight || test.direction == SliderDirection::RightToLeft;
        EXPECT_NEAR(across ? handle.AnchorMin().x : handle.AnchorMin().y,
                    across ? test.handleAnchor.x : test.handleAnchor.y, 1e-5);
        // Along the slider the handle's two anchors coincide; across it they span the area from 0
        // to 1.
        EXPECT_EQ(handle.AnchorMin(), handle.AnchorMax() - (across ? Vector2{0, 1} : Vector2{1, 0}));
    }
}

TEST_F(SliderTest, PressingTheTrackJumpsThereAndDraggingFollowsThePointer) {
    // The value is 0, so the handle is far from this press at pixel 275 and the track takes it.
    Press(PixelAt(0.75f));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4);
    for (int step = 1; step <= 5; ++step) MoveTo(PixelAt(0.75f - 0.1f * step));
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4);
    // Pixel -75, outside the window: the drag keeps hold of the slider and the value stops at its
    // minimum.
    MoveTo(PixelAt(-1));
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    Release(PixelAt(-1));
    EXPECT_FALSE(told.empty());
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMoveTheValue) {
    slider.SetValue(0.5f);
    told.clear();
    // 6 pixels right of the handle's centre.
    Press(PixelAt(0.5f) + Vector2{6, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    // The 6 pixels of the grab are kept as an offset: pixel 251 less 6 is 245, and (245 - 125) /
    // 200 = 0.6.
    MoveTo(PixelAt(0.5f) + Vector2{26, 0});
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-4);
    Release(PixelAt(0.6f));
}

TEST_F(SliderTest, NotInteractableSliderIgnoresThePointer) {
    slider.SetInteractable(false);
    world.Step(Frame);
    Press(PixelAt(0.9f));
    MoveTo(PixelAt(0.5f));
    Release(PixelAt(0.5f));
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    EXPECT_TRUE(told.empty());
}
