/*
 * Drives one button with simulated pointer input and checks the tint it draws in each state, when
 * a tap counts as a click and that removed listeners stay silent. The fixture counts clicks
 * through a listener and gives the image a colour of its own, so the colour that is set and the
 * colour that is drawn can be compared apart. Changes to whether the button can be used are
 * followed by a world step before their effect is checked.
 */
#include "engine/ui/canvas_group.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Compares channel by channel with a small tolerance, because a drawn colour is a product of
// floats. The label names the table row that failed.
void ExpectColorNear(Color actual, Color expected, const std::string& label) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << label;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << label;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << label;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << label;
}

struct ButtonTest : engine::testing::PointerTestWorld {
    // Red and blue are below 1, so drawing the bare tint instead of own times tint would fail the
    // comparison.
    const Color own{0.5f, 1, 0.25f, 1};
    Button& button = MakeButton(canvasObject, "Button", {});
    // The references below are taken from the button, so it has to be declared before them.
    Image& image = *button.GetComponent<Image>();
    RectTransform& rect = *button.GetComponent<RectTransform>();
    int clicks = 0;

    ButtonTest() {
        image.SetColor(own);
        button.OnClick.AddListener([this] { ++clicks; });
        world.Step(Frame);
    }
};

} // namespace

TEST_F(ButtonTest, TintShowsTheStateOnTheTargetGraphic) {
    const ColorBlock colors;
    const Vector2 center = CenterOf(rect);
    const Vector2 away{10, 10};
    struct Case {
        const char* label;
        std::function<void()> act;
        Color tint;
    };
    // The rows form one gesture and their order matters: each starts from the pointer and press
    // state the row before left. The last row expects the highlight, not the normal tint, because
    // the pointer still rests on the button after being let go there.
    const std::vector<Case> cases{
        {"normal", [&] { MoveTo(away); }, colors.NormalColor},
        {"under the pointer", [&] { MoveTo(center); }, colors.HighlightedColor},
        {"held down", [&] { Press(center); }, colors.PressedColor},
        {"held down, pointer slid off", [&] { MoveTo(away); }, colors.NormalColor},
        {"let go over it", [&] { Release(center); }, colors.HighlightedColor},
        {"not interactable",
         [&] {
             button.SetInteractable(false);
             world.Step(Frame);
         },
         colors.DisabledColor},
        {"interactable again",
         [&] {
             button.SetInteractable(true);
             world.Step(Frame);
         },
         colors.HighlightedColor},
    };
    for (const Case& test : cases) {
        test.act();
        ExpectColorNear(image.DrawnColor(), own * test.tint, test.label);
        // The tint goes into the drawn colour only; the colour set by code must read back
        // unchanged in every state.
        ExpectColorNear(image.GetColor(), own, test.label);
    }
    Release(away);
}

TEST_F(ButtonTest, ClicksDoNothingWhileTheButtonCannotBeUsed) {
    GameObject& group = Place(canvasObject, "Group", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetGameObject();
    // The button moves under the group so that the canvas group on its parent can switch it off.
    button.GetGameObject().SetParent(&group);
    auto& canvasGroup = group.AddComponent<CanvasGroup>();
    struct Case {
        const char* label;
        std::function<void(bool)> block;
    };
    const std::vector<Case> cases{
        {"not interactable", [&](bool on) { button.SetInteractable(!on); }},
        {"canvas group not interactable", [&](bool on) { canvasGroup.SetInteractable(!on); }},
        {"button component disabled", [&](bool on) { button.SetEnabled(!on); }},
    };
    for (const Case& test : cases) {
        clicks = 0;
        test.block(true);
        world.Step(Frame);
        Tap(rect);
        EXPECT_EQ(clicks, 0) << test.label;
        // Unblocking and tapping again proves that the block was what stopped the click, and hands
        // the next row a usable button.
        test.block(false);
        world.Step(Frame);
        Tap(rect);
        EXPECT_EQ(clicks, 1) << test.label;
    }
    // A canvas group that turns controls off shows them disabled.
    canvasGroup.SetInteractable(false);
    world.Step(Frame);
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
}

TEST_F(ButtonTest, ColourGivenByGameCodeWhileDisabledIsKeptUnderTheTint) {
    button.SetInteractable(false);
    world.Step(Frame);
    const Color red{1, 0, 0, 1};
    // The colour changes while the disabled tint is showing. Had the tint been written into the
    // stored colour, enabling the button again could not give back pure red.
    image.SetColor(red);
    world.Step(Frame);
    ExpectColorNear(image.DrawnColor(), red * ColorBlock{}.DisabledColor, "disabled");
    EXPECT_EQ(image.GetColor(), red) << "game code reads back the colour it set";
    button.SetInteractable(true);
    world.Step(Frame);
    ExpectColorNear(image.DrawnColor(), red, "enabled again");
}

TEST_F(ButtonTest, RemovedListenersAreNotCalled) {
    button.OnClick.RemoveAllListeners();
    Tap(rect);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.OnClick.Count(), 0u);
}
