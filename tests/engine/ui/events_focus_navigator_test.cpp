/*
 * Walks the keyboard focus through a scrolled list and the buttons around it, using key presses
 * and the wheel on a stepped UI world. Each test compares the name of the focused control with the
 * place it should hold, and checks whether the ring shows and whether the item lies inside the
 * view. Items are 90 units high and 100 apart, so items 0 to 2 fit in the 300-unit view at the
 * start and the rest need scrolling.
 */
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A button above a 300-unit scroll view of ten 100-unit buttons and a button below it: most of the list
// starts out of sight.
struct FocusNavigatorTest : engine::testing::PointerTestWorld {
    GameObject& view = Place(canvasObject, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300}})
                           .GetGameObject();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    RectTransform& content = Place(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000}});
    // Created after the view, yet expected first in the Tab order: the order has to follow where
    // controls lie and not when they were made.
    Button& above = MakeButton(canvasObject, "Above", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {200, 60}});
    Button& below = MakeButton(canvasObject, "Below", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {200, 60}});
    std::vector<Button*> items;

    FocusNavigatorTest() {
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll.SetContent(&content);
        for (int k = 0; k < 10; ++k)
            items.push_back(&MakeButton(content.GetGameObject(), "Item " + std::to_string(k),
                                        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100.0f * k}, {0, 90}}));
        world.Step(Frame);
    }

    FocusNavigator& Focus() { return events.Focus(); }
    // An empty name stands for no focus, so a comparison fails readably instead of reading through
    // a null pointer.
    std::string Focused() {
        const Selectable* control = Focus().Focused();
        return control ? control->GetGameObject().Name() : "";
    }
    // Compares window pixels, where y grows downwards, and asks for the whole height of the button
    // inside the view; a partly cut item counts as out of sight. Both rectangles must exist, as
    // they are read unchecked.
    bool InSight(const Button& button) {
        const PixelRect shown = *view.GetComponent<RectTransform>()->WindowRect();
        const PixelRect at = *button.GetComponent<RectTransform>()->WindowRect();
        return at.y >= shown.y && at.y + at.height <= shown.y + shown.height;
    }
};

} // namespace

TEST_F(FocusNavigatorTest, TabGoesThroughTheWholeListWhereItLiesScrollingEachItemIntoSight) {
    std::vector<std::string> expected{"Above"};
    for (int k = 0; k < 10; ++k) expected.push_back("Item " + std::to_string(k));
    expected.push_back("Below");
    for (const std::string& name : expected) {
        PressKey(Key::Tab);
        // Stops at the first wrong name, since each later press depends on the focus this one
        // reached.
        ASSERT_EQ(Focused(), name);
        EXPECT_TRUE(Focus().RingShown()) << name;
        if (name.starts_with("Item")) {
            // Skips the five characters of "Item " to get the index into items.
            EXPECT_TRUE(InSight(*items[std::stoul(name.substr(5))])) << name;
        }
    }
    // Shift+Tab walks back into the list from its end.
    PressKey(Key::ShiftTab);
    EXPECT_EQ(Focused(), "Item 9");
    EXPECT_TRUE(InSight(*items[9]));
    // And Enter presses the item the ring is on.
    int clicks = 0;
    items[9]->OnClick.AddListener([&] { ++clicks; });
    PressKey(Key::Enter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FocusNavigatorTest, AnItemWheeledOutOfSightLosesTheRingButKeepsItsPlace) {
    PressKey(Key::Tab);
    PressKey(Key::Tab);
    ASSERT_EQ(Focused(), "Item 0");
    // A single step now scrolls 400 units, so the view shows 400..700 of the content and item 0,
    // at 0..90, is well above it.
    scroll.ScrollSensitivity = 400;
    Wheel(CenterOf(*view.GetComponent<RectTransform>()), -1);
    Wait(1);
    EXPECT_FALSE(InSight(*items[0]));
    EXPECT_FALSE(Focus().RingShown());
    int clicks = 0;
    items[0]->OnClick.AddListener([&] { ++clicks; });
    PressKey(Key::Enter);
    EXPECT_EQ(clicks, 0) << "nothing is pressed without a ring";
    // The next Tab goes on from item 0 instead of starting again at Above, and brings item 1 back
    // into view from its place at 100..190.
    PressKey(Key::Tab);
    EXPECT_EQ(Focused(), "Item 1");
    EXPECT_TRUE(InSight(*items[1]));
}

TEST_F(FocusNavigatorTest, AListUnderACoverIsOutOfTheRing) {
    // A dialog's shade over everything but its own button.
    GameObject& shade = Place(canvasObject, "Shade", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetGameObject();
    shade.AddComponent<Image>();
    MakeButton(shade, "Ok", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50}});
    world.Step(Frame);
    std::vector<std::string> names;
    for (int press = 0; press < 3; ++press) {
        PressKey(Key::Tab);
        names.push_back(Focused());
    }
    // The one button left in reach follows itself, and the covered list must not scroll in search
    // of another, so its y stays 0.
    EXPECT_EQ(names, (std::vector<std::string>{"Ok", "Ok", "Ok"}));
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0);
}
