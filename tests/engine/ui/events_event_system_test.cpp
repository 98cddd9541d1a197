/*
 * Checks which object an input event reaches and in what order the events arrive. A press goes to
 * the topmost graphic under the pointer that takes raycasts, moves up to the nearest object with a
 * handler, and ends in a click or, past the drag threshold, in a drag that withdraws the click.
 * Tests see this through click counts or through a journal component that writes to a list shared
 * with the fixture. The last tests follow the listeners themselves: into clones, past a destroyed
 * target and past an exception.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Writes every event it receives as "<object>.<event>".
class EventJournal : public Cloneable<EventJournal>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
  public:
    // The list is shared with the test, so clearing it there also clears what this component goes
    // on writing to.
    explicit EventJournal(std::shared_ptr<Lines> lines) : lines(std::move(lines)) {}

    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData& data) override {
        Note("Drag");
        lastDrag = data;
    }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnScroll(PointerEventData& data) override {
        Note("Scroll");
        lastScroll = data.ScrollDelta;
    }

    PointerEventData lastDrag;
    Vector2 lastScroll;

  private:
    void Note(const char* event) { lines->push_back(GetGameObject().Name() + "." + event); }
    std::shared_ptr<Lines> lines;
};

struct EventSystemTest : engine::testing::PointerTestWorld {
    std::shared_ptr<Lines> journal = std::make_shared<Lines>();
};

} // namespace

TEST_F(EventSystemTest, TopmostActiveRaycastGraphicDecidesWhetherTheButtonIsClicked) {
    struct Case {
        const char* label;
        bool overlayActive;
        bool overlayRaycast;
        // The overlay is an earlier sibling, drawn under the button.
        bool overlayBelow;
        bool buttonActive;
        Vector2 pressOffset;
        Vector2 releaseOffset;
        int clicks;
    };
    // The button is 100 units wide, so an offset of 150 lands outside it and one of 8 stays within
    // its half width of 50.
    const std::vector<Case> cases{
        {"plain tap", false, true, false, true, {}, {}, 1},
        {"overlay on top blocks", true, true, false, true, {}, {}, 0},
        {"overlay that takes no pointer lets it through", true, false, false, true, {}, {}, 1},
        {"overlay drawn below does not block", true, true, true, true, {}, {}, 1},
        {"inactive button is not hit", false, true, false, false, {}, {}, 0},
        {"release outside the button", false, true, false, true, {}, {150, 0}, 0},
        {"press outside, release on the button", false, true, false, true, {150, 0}, {}, 0},
        {"slip within the button still clicks", false, true, false, true, {}, {8, 0}, 1},
    };
    for (const Case& test : cases) {
        GameObject& root =
            Place(canvasObject, test.label, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetGameObject();
        GameObject* overlay = nullptr;
        // Siblings are drawn in the order they are created, so calling this before or after the
        // button is made decides which of the two is on top.
        const auto addOverlay = [&] {
            overlay = &Place(root, "Overlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetGameObject();
            overlay->AddComponent<Image>(Color{0, 0, 0, 0.5f}).SetRaycastTarget(test.overlayRaycast);
            overlay->SetActive(test.overlayActive);
        };
        if (test.overlayBelow) addOverlay();
        Button& button =
            MakeButton(root, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}});
        if (!test.overlayBelow) addOverlay();
        int clicks = 0;
        button.OnClick.AddListener([&] { ++clicks; });
        button.GetGameObject().SetActive(test.buttonActive);
        world.Step(Frame);

        const Vector2 center = CenterOf(*button.GetComponent<RectTransform>());
        Press(center + test.pressOffset);
        Release(center + test.releaseOffset);
        EXPECT_EQ(clicks, test.clicks) << test.label;

        // Takes this case's overlay and button out of the next case's way, and ends the button's
        // hold on clicks, which goes out of scope here.
        world.Destroy(root);
        world.Step(Frame);
    }
}

// The banner's arrival glides every page down while a finger may rest on a button: the finger meant the
// button it came down on, wherever that has gone, unless it travelled off it.
TEST_F(EventSystemTest, PageGlidingUnderARestingFingerClicksThePressedButtonOnly) {
    struct Case {
        const char* label;
        Vector2 release;
        int pressedClicks;
    };
    // The pad's two buttons, one above the other; the page glides down by one button's height.
    const std::vector<Case> cases{
        {"finger at rest", {}, 1},
        {"finger slipping a little", {6, 0}, 1},
        {"finger travelling off", {150, 0}, 0},
    };
    for (const Case& test : cases) {
        RectTransform& page = Place(canvasObject, test.label, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
        Button& upper = MakeButton(page.GetGameObject(), "Upper",
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {100, 100}});
        Button& lower = MakeButton(page.GetGameObject(), "Lower",
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {100, 100}});
        int lowerClicks = 0;
        int upperClicks = 0;
        lower.OnClick.AddListener([&] { ++lowerClicks; });
        upper.OnClick.AddListener([&] { ++upperClicks; });
        world.Step(Frame);

        const Vector2 finger = CenterOf(*lower.GetComponent<RectTransform>());
        Press(finger);
        // Lower's centre was at window y 450 and Upper's at 350; moving the page down by 100 puts
        // Upper at 450, under the finger, and Lower at 550.
        page.SetAnchoredPosition({0, -100});
        world.Step(Frame);
        // Guards the set-up: unless Upper lies exactly under the finger, its zero clicks below
        // would prove nothing.
        ASSERT_EQ(CenterOf(*upper.GetComponent<RectTransform>()), finger) << test.label;
        Release(finger + test.release);
        // In the first two cases the pointer is over Upper by now, so a hit test at the release
        // alone would give Lower no click.
        EXPECT_EQ(lowerClicks, test.pressedClicks) << test.label;
        EXPECT_EQ(upperClicks, 0) << test.label;

        world.Destroy(page.GetGameObject());
        world.Step(Frame);
    }
}

TEST_F(EventSystemTest, HigherCanvasOnTopBlocksTheOneBelow) {
    Button& button = MakeButton(canvasObject, "Button", {});
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    GameObject& popupCanvas = world.PersistentScene().CreateRoot("Popup");
    // The sort order puts this canvas in front, so its full-size image takes the first tap.
    popupCanvas.AddComponent<Canvas>().SetSortOrder(5);
    RectTransform::Of(popupCanvas);
    Place(popupCanvas, "Dim", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetGameObject().AddComponent<Image>();
    world.Step(Frame);

    Tap(*button.GetComponent<RectTransform>());
    EXPECT_EQ(clicks, 0);
    popupCanvas.SetActive(false);
    Tap(*button.GetComponent<RectTransform>());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsBubbleFromAGraphicWithoutHandlersToTheNearestAncestorThatHasThem) {
    GameObject& panel =
        Place(canvasObject, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300}})
            .GetGameObject();
    // The panel has handlers but no graphic, and the label a graphic but no handlers, so the
    // pointer hits the label and the journal shows the events one level up.
    panel.AddComponent<EventJournal>(journal);
    GameObject& label =
        Place(panel, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}}).GetGameObject();
    label.AddComponent<Image>();
    world.Step(Frame);
    const Vector2 center = CenterOf(*label.GetComponent<RectTransform>());

    struct Case {
        const char* label;
        Vector2 moveBy;
        Lines expected;
    };
    // Up comes before Click in a tap, and before EndDrag in a drag, where Click is missing.
    const std::vector<Case> cases{
        {"a tap", {0, 0}, {"Panel.Down", "Panel.Up", "Panel.Click"}},
        {"a move under the drag threshold", {6, 0}, {"Panel.Down", "Panel.Up", "Panel.Click"}},
        {"a drag",
         {40, 0},
         {"Panel.Down", "Panel.BeginDrag", "Panel.Drag", "Panel.Drag", "Panel.Drag", "Panel.Drag", "Panel.Up",
          "Panel.EndDrag"}},
    };
    for (const Case& test : cases) {
        journal->clear();
        // Four even moves: 40 pixels make steps of 10, and the first one both begins the drag and
        // counts as a Drag, which gives four of them. The 6 pixels of the case before stay under
        // the threshold, so the same number of moves sends no drag events.
        Drag(center, center + test.moveBy, 4);
        EXPECT_EQ(*journal, test.expected) << test.label;
    }

    journal->clear();
    Wheel(center, -2);
    EXPECT_EQ(*journal, (Lines{"Panel.Scroll"}));
    EXPECT_EQ(panel.GetComponent<EventJournal>()->lastScroll, (Vector2{0, -2}));
}

TEST_F(EventSystemTest, DragEventsCarryPositionsAndMovementInWindowPixels) {
    GameObject& panel = Place(canvasObject, "Panel", {}).GetGameObject();
    panel.AddComponent<Image>();
    auto& handler = panel.AddComponent<EventJournal>(journal);
    world.Step(Frame);

    Press({225, 400});
    MoveTo({240, 400});
    // Delta is measured from the previous position, 240,400 to 250,390, and not from the press; a
    // negative y is a move up the window.
    MoveTo({250, 390});
    EXPECT_EQ(handler.lastDrag.PressPosition, (Vector2{225, 400}));
    EXPECT_EQ(handler.lastDrag.Position, (Vector2{250, 390}));
    EXPECT_EQ(handler.lastDrag.Delta, (Vector2{10, -10}));
    EXPECT_TRUE(handler.lastDrag.Dragging);
    Release({250, 390});
}

TEST_F(EventSystemTest, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    // A 200 x 300 viewport with a 1,000-unit list; its third entry is a button with a press trigger.
    GameObject& view =
        Place(canvasObject, "Scroll View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 300}})
            .GetGameObject();
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // Without inertia the list stays where the drag leaves it, so the exact 80 can be checked
    // after the release.
    scroll.Inertia = false;
    RectTransform& content = Place(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000}});
    scroll.SetContent(&content);
    Button& button =
        MakeButton(content.GetGameObject(), "Entry", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 50}});
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    auto& trigger = button.GetGameObject().AddComponent<PointerTrigger>();
    Lines presses;
    trigger.PointerDown.AddListener([&] { presses.push_back("down"); });
    trigger.PointerUp.AddListener([&] { presses.push_back("up"); });
    world.Step(Frame);

    const Vector2 start = CenterOf(*button.GetComponent<RectTransform>());
    // The button's centre is at window y 375: the viewport's top at 250, 100 down to the entry and
    // half of its height of 50.
    Press(start);
    EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
    // Upwards on the screen: the first 20 pixels start the drag, the next 80 move the list.
    for (int step = 1; step <= 5; ++step) MoveTo(start - Vector2{0, 20.0f * step});
    // The drag took the press away from the button at once.
    EXPECT_EQ(presses, (Lines{"down", "up"}));
    EXPECT_NE(button.CurrentState(), SelectionState::Pressed);
    // The list has carried the button up by 80, to 270..320, so the release at y 275 is still over
    // it. No click follows because the drag took the press, not because the pointer left.
    Release(start - Vector2{0, 100});

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, (Lines{"down", "up"}));
    EXPECT_NEAR(content.AnchoredPosition().y, 80, 1e-3);

    // The same button tapped still clicks, and the wheel over it scrolls its list.
    Tap(*button.GetComponent<RectTransform>());
    EXPECT_EQ(clicks, 1);
    scroll.ScrollSensitivity = 30;
    Wheel(CenterOf(*button.GetComponent<RectTransform>()), -1);
    EXPECT_NEAR(content.AnchoredPosition().y, 110, 1e-3);
}

TEST_F(EventSystemTest, CanvasGroupThatLetsThePointerThroughHidesItsSubtreeFromEvents) {
    Button& under = MakeButton(canvasObject, "Under", {});
    GameObject& group = Place(canvasObject, "Group", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetGameObject();
    // Over is drawn later and on the same spot as Under, so with blocking on it takes the tap;
    // with blocking off the pointer passes through to Under.
    group.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Button& over = MakeButton(group, "Over", {});
    Lines clicks;
    under.OnClick.AddListener([&] { clicks.push_back("under"); });
    over.OnClick.AddListener([&] { clicks.push_back("over"); });
    world.Step(Frame);

    Tap(*under.GetComponent<RectTransform>());
    group.GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    Tap(*under.GetComponent<RectTransform>());
    EXPECT_EQ(clicks, (Lines{"under", "over"}));
}

TEST_F(EventSystemTest, ListenersBoundToATemplateFollowIntoEachClone) {
    struct Counter : Cloneable<Counter> {
        int clicks = 0;
        void Count() { ++clicks; }
    };
    GameObject& entry = Place(canvasObject, "Entry", {{0, 1}, {0, 1}, {0, 1}, {}, {100, 50}}).GetGameObject();
    auto& counter = entry.AddComponent<Counter>();
    Button& button = MakeButton(entry, "Button", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    // Bound to a component of the template, so a clone's copy of this listener has to be bound to
    // the clone's own Counter; otherwise a tap on a row would count on the template.
    button.OnClick.AddListener(counter, &Counter::Count);
    int anyClicks = 0;
    button.OnClick.AddListener([&] { ++anyClicks; });
    // The template lies on the spot of the first row, so it is switched off to leave the pointer
    // to the copies, which are switched on one by one.
    entry.SetActive(false);

    std::vector<GameObject*> rows;
    for (int row = 0; row < 3; ++row) {
        GameObject& copy = world.Instantiate(entry, &canvasObject);
        // Rows are 50 high and 60 apart, so they do not overlap and a tap hits one of them.
        copy.GetComponent<RectTransform>()->SetAnchoredPosition({0, -60.0f * row});
        copy.SetActive(true);
        rows.push_back(&copy);
    }
    world.Step(Frame);

    Tap(*rows[1]->FindChild("Button")->GetComponent<RectTransform>());
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(rows[0]->GetComponent<Counter>()->clicks, 0);
    EXPECT_EQ(rows[1]->GetComponent<Counter>()->clicks, 1);
    EXPECT_EQ(rows[2]->GetComponent<Counter>()->clicks, 0);
    // A listener that captured no object is copied as it is.
    EXPECT_EQ(anyClicks, 1);

    // Once its object is gone a bound listener is skipped; the others still run.
    world.Destroy(*rows[2]->GetComponent<Counter>());
    world.Step(Frame);
    // The bound listener finds its Counter gone, so the free one after it is what raises anyClicks
    // to 2.
    Tap(*rows[2]->FindChild("Button")->GetComponent<RectTransform>());
    EXPECT_EQ(anyClicks, 2);
}

TEST_F(EventSystemTest, FailingListenerIsLoggedAndTheNextOneStillRuns) {
    LogCapture log;
    Button& button = MakeButton(canvasObject, "Button", {});
    Lines ran;
    button.OnClick.AddListener([&] {
        ran.push_back("first");
        // Thrown after the line is noted, so the list shows that this listener ran; the exception
        // has to be caught per listener, or "second" would be missing.
        throw std::runtime_error("no such page");
    });
    button.OnClick.AddListener([&] { ran.push_back("second"); });
    world.Step(Frame);

    Tap(*button.GetComponent<RectTransform>());
    EXPECT_EQ(ran, (Lines{"first", "second"}));
    EXPECT_TRUE(log.Contains("no such page"));
}
