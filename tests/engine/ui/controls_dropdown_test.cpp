/*
 * Exercises a dropdown through taps and direct calls, checking its value, caption, notifications
 * and the list it opens. A tap on the field builds a list with one row per option, and a tap on a
 * row stores the value, updates the caption, tells the listeners and closes the list. Tests read
 * positions back as world rectangles, in a first window of 450 x 800. The fixture journals each
 * notified value, so a quiet change can be told from an announced one.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A 200 x 40 language selector in the middle of the canvas with a caption label.
struct DropdownTest : engine::testing::PointerTestWorld {
    GameObject& object =
        Place(canvasObject, "Language", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 40}})
            .GetGameObject();
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    Text& caption =
        Place(object, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetGameObject().AddComponent<Text>();
    std::vector<int> told;

    DropdownTest() {
        object.AddComponent<Image>();
        dropdown.SetCaptionText(&caption);
        dropdown.SetOptions({"English", "Русский", "Deutsch", "Español"});
        dropdown.OnValueChanged.AddListener([this](int value) { told.push_back(value); });
        world.Step(Frame);
    }

    // Usable only while the list is open, since both the list and the row found by its path are
    // dereferenced unchecked.
    RectTransform& Item(int index) const {
        return *dropdown.List()
                    ->FindPath("Content/Item " + std::to_string(index))
                    ->GetComponent<RectTransform>();
    }
};

} // namespace

TEST_F(DropdownTest, ValueFromCodeShowsInTheCaptionAndNotifiesOnlyWhenAsked) {
    struct Case {
        const char* label;
        std::function<void()> set;
        int value;
        std::vector<int> told;
    };
    // The cases share one dropdown and run in order: "set to the same value" is silent only
    // because the case before it left 2. With four options, 9 is held to 3 and -4 to 0.
    const std::vector<Case> cases{
        {"restored quietly", [&] { dropdown.SetValueWithoutNotify(1); }, 1, {}},
        {"set", [&] { dropdown.SetValue(2); }, 2, {2}},
        {"set to the same value", [&] { dropdown.SetValue(2); }, 2, {}},
        {"past the last option", [&] { dropdown.SetValue(9); }, 3, {3}},
        {"below the first, quietly", [&] { dropdown.SetValueWithoutNotify(-4); }, 0, {}},
    };
    for (const Case& test : cases) {
        told.clear();
        test.set();
        EXPECT_EQ(dropdown.Value(), test.value) << test.label;
        // The expected value also indexes the options, so it has to be the value after clamping.
        EXPECT_EQ(caption.GetText(), dropdown.Options()[static_cast<size_t>(test.value)]) << test.label;
        EXPECT_EQ(told, test.told) << test.label;
    }
}

TEST_F(DropdownTest, TapOpensAListOnTopAndTappingAnOptionChoosesIt) {
    Tap(*object.GetComponent<RectTransform>());
    ASSERT_TRUE(dropdown.IsExpanded());
    // Under the dropdown, as wide as it, one 40-unit row per option.
    const Rect list = dropdown.List()->GetComponent<RectTransform>()->WorldRect();
    // The field is centred at (225, 400), so it starts at x 125 and its bottom edge is at 380.
    // Four rows of 40 make 160, which puts the list's lower edge at 380 - 160 = 220.
    engine::testing::ExpectRectNear(list, {125, 220, 200, 160});
    EXPECT_EQ(Item(1).GetGameObject().FindChild("Item Label")->GetComponent<Text>()->GetText(), "Русский");

    Tap(Item(1));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(caption.GetText(), "Русский");
    EXPECT_EQ(told, (std::vector<int>{1}));
    world.Step(Frame);
    EXPECT_EQ(canvasObject.FindChild("Dropdown List"), nullptr);
    EXPECT_EQ(canvasObject.FindChild("Dropdown Blocker"), nullptr);
}

TEST_F(DropdownTest, BlockerBehindTheListClosesItAndKeepsTheTapFromWhatIsUnder) {
    // Covers 10 to 70 on both axes, clear of the list that starts at x 125, so a tap here meets
    // the blocker and not a row.
    Button& under = MakeButton(canvasObject, "Under", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {60, 60}});
    int clicks = 0;
    under.OnClick.AddListener([&] { ++clicks; });
    Tap(*object.GetComponent<RectTransform>());
    ASSERT_TRUE(dropdown.IsExpanded());

    Tap(*under.GetComponent<RectTransform>());
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(told.empty());
    // With the blocker gone, the same tap now reaches the button.
    Tap(*under.GetComponent<RectTransform>());
    EXPECT_EQ(clicks, 1);
}

TEST_F(DropdownTest, LongListIsCappedAndScrollsWithTheChosenOptionInView) {
    std::vector<std::string> many;
    for (int index = 0; index < 20; ++index) many.push_back("Option " + std::to_string(index));
    dropdown.SetOptions(many);
    dropdown.SetValueWithoutNotify(12);
    // Twenty rows need 800 units, so a 200-unit view shows five. The scroll range is 600, and row
    // 12 starts at 480, so it can stand at the very top; row 13 is then visible and can be tapped
    // without scrolling.
    dropdown.MaxListHeight = 200;
    Tap(*object.GetComponent<RectTransform>());
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_FLOAT_EQ(dropdown.List()->GetComponent<RectTransform>()->WorldRect().height, 200);
    // Option 12 is the first row in view.
    const Rect view = dropdown.List()->GetComponent<RectTransform>()->WorldRect();
    EXPECT_NEAR(Item(12).WorldRect().Max().y, view.Max().y, 1e-3);

    Tap(Item(13));
    EXPECT_EQ(dropdown.Value(), 13);
}

TEST_F(DropdownTest, NotInteractableDropdownDoesNotOpen) {
    dropdown.SetInteractable(false);
    world.Step(Frame);
    Tap(*object.GetComponent<RectTransform>());
    EXPECT_FALSE(dropdown.IsExpanded());
}

TEST_F(DropdownTest, AnOpenListFollowsItsFieldWhenTheWindowChangesShape) {
    Tap(*object.GetComponent<RectTransform>());
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list stays open through the sizes, so its place must be worked out again after each
    // change. The last size equals the first window.
    for (const Vector2 window : {Vector2{800, 600}, Vector2{450, 300}, Vector2{450, 800}}) {
        ResizeWindow(window);
        world.Step(Frame);
        const Rect field = object.GetComponent<RectTransform>()->WorldRect();
        const Rect list = dropdown.List()->GetComponent<RectTransform>()->WorldRect();
        const std::string label = std::to_string(window.x) + " x " + std::to_string(window.y);
        EXPECT_NEAR(list.x, field.x, 1e-3) << label;
        EXPECT_NEAR(list.width, field.width, 1e-3) << label;
        // Below the field where there is room for it, else above it.
        if (field.y >= list.height)
            EXPECT_NEAR(list.Max().y, field.y, 1e-3) << label;
        else
            EXPECT_NEAR(list.y, field.Max().y, 1e-3) << label;
    }
    // The loop accepts either side depending on room; this check insists on the lower side for the
    // final size.
    EXPECT_NEAR(dropdown.List()->GetComponent<RectTransform>()->WorldRect().Max().y,
                object.GetComponent<RectTransform>()->WorldRect().y, 1e-3)
        << "back in the first window, below the field again";
}
