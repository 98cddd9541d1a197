/*
 * Moves a keyboard focus over the controls in sight and presses the focused one as a tap would.
 * Process takes the frame's keys: Back closes open dropdown lists, Tab steps through an order that
 * FocusOrder works out afresh from the live canvases, and Enter or Space sends pointer events to
 * the focused control. What counts as reachable is decided by hit testing through the event
 * system, so covered controls drop out with no bookkeeping. The focused control and the ring
 * object are kept between frames, and the focus can outlive a hidden ring.
 */
#include "engine/ui/focus_navigator.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace engine {

namespace {

// A control, or a scroll view standing for the controls in its content, at its place in the window.
struct Placed {
    // Null in an entry that stands for a scroll view, which is how FocusOrder tells the two kinds
    // apart.
    Selectable* control;
    ScrollRect* scroll;
    PixelRect window;
};

void CollectControls(const GameObject& object, std::vector<Selectable*>& found) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
        if (auto* control = dynamic_cast<Selectable*>(component.get());
            control && control->Navigable() && control->IsInteractable())
            found.push_back(control);
    for (const auto& child : object.Children()) CollectControls(*child, found);
}

void CollectDropdowns(const GameObject& object, std::vector<Dropdown*>& found) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* dropdown = object.GetComponent<Dropdown>(); dropdown && dropdown->IsExpanded())
        found.push_back(dropdown);
    for (const auto& child : object.Children()) CollectDropdowns(*child, found);
}

Vector2 Middle(const PixelRect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

bool Contains(const PixelRect& rect, Vector2 point) {
    return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
           point.y <= rect.y + rect.height;
}

// Starts at the object itself, so a control lies within itself. A null object, as from a tap that
// hits nothing, gives false.
bool Within(const GameObject* object, const GameObject& ancestor) {
    for (; object; object = object->Parent())
        if (object == &ancestor) return true;
    return false;
}

std::optional<PixelRect> WindowRectOf(const Component& component) {
    const auto* rect = component.GetComponent<RectTransform>();
    const auto window = rect ? rect->WindowRect() : std::nullopt;
    if (!window || window->width <= 0 || window->height <= 0) return std::nullopt;
    return window;
}

// The scroll view whose content holds the control, if any.
ScrollRect* ScrollingAncestor(const Selectable& control) {
    // Starts at the parent and takes the nearest view. Callers dereference Viewport(), so a view
    // without one is passed over.
    for (GameObject* object = control.GetGameObject().Parent(); object; object = object->Parent())
        if (auto* scroll = object->GetComponent<ScrollRect>();
            scroll && scroll->IsActiveAndEnabled() && scroll->Content() && scroll->Viewport())
            return scroll;
    return nullptr;
}

// Rows first: an entry whose middle lies within the first one's height of a row joins that row.
void SortInReadingOrder(std::vector<Placed>& placed) {
    // Rows are cut from entries sorted by top edge. If the first is at y 100 and 40 high, a
    // neighbour with its middle at 130 joins the row and one at 150 starts the next. The stable
    // sorts keep equal positions in the order they were collected.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.window.y < b.window.y; });
    for (size_t start = 0; start < placed.size();) {
        // Good until the sort by x below, which can put another entry in this slot.
        const PixelRect& first = placed[start].window;
        size_t end = start + 1;
        while (end < placed.size() && Middle(placed[end].window).y < first.y + first.height) ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(start),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Placed& a, const Placed& b) { return a.window.x < b.window.x; });
        start = end;
    }
}

PointerEventData TapAt(Vector2 position) {
    PointerEventData data;
    data.Position = position;
    data.PressPosition = position;
    data.Button = PointerButton::Left;
    return data;
}

} // namespace

bool FocusNavigator::RingShown() const {
    return ring && ring->ActiveSelf();
}

// Tests a single point, so a control covered at one side still counts while its middle is free.
// Hitting a child such as a label is as good as hitting the control.
bool FocusNavigator::TapReaches(const Selectable& control) const {
    if (!control.IsInteractable()) return false;
    const auto window = WindowRectOf(control);
    // What a tap on its middle would reach: covered controls and those of pages under an overlay are left
    // out.
    return window && Within(events.ObjectUnder(Middle(*window)), control.GetGameObject());
}

bool FocusNavigator::InRing(const Selectable& control) const {
    if (TapReaches(control)) return true;
    // A control its scroll view has moved out of sight is one scroll away, when a tap reaches the view.
    ScrollRect* scroll = ScrollingAncestor(control);
    if (!scroll || !control.IsInteractable()) return false;
    const auto window = WindowRectOf(control);
    const auto view = WindowRectOf(*scroll->Viewport());
    // A middle that lies inside the view and still cannot be tapped is covered by something, so
    // scrolling would not help and the control is left out.
    return window && view && !Contains(*view, Middle(*window)) &&
           Within(events.ObjectUnder(Middle(*view)), scroll->GetGameObject());
}

// With a button above a scroll view and another below it, the order is the first button, the
// view's entries, then the second button, even when some entries are scrolled to a position past
// the second button.
std::vector<Selectable*> FocusNavigator::FocusOrder() const {
    auto* ui = events.GetWorld().GetSystem<UiSystem>();
    if (!ui) return {};
    std::vector<Selectable*> controls;
    for (const Canvas* canvas : ui->Canvases()) CollectControls(canvas->GetGameObject(), controls);
    // A scroll view's controls keep together where the view lies among the rest of the page, in their own
    // reading order however far the view is scrolled.
    std::vector<Placed> outside;
    std::vector<std::pair<ScrollRect*, std::vector<Placed>>> scrolled;
    for (Selectable* control : controls) {
        if (!InRing(*control)) continue;
        // Dereferenced without a check because InRing returns true just for a control that has a
        // window rect.
        const Placed placed{control, nullptr, *WindowRectOf(*control)};
        ScrollRect* scroll = ScrollingAncestor(*control);
        const auto view = scroll ? WindowRectOf(*scroll->Viewport()) : std::nullopt;
        if (!view) {
            outside.push_back(placed);
            continue;
        }
        auto group = std::find_if(scrolled.begin(), scrolled.end(),
                                  [scroll](const auto& entry) { return entry.first == scroll; });
        if (group == scrolled.end()) {
            outside.push_back({nullptr, scroll, *view});
            group = scrolled.insert(scrolled.end(), {scroll, {}});
        }
        group->second.push_back(placed);
    }
    SortInReadingOrder(outside);
    std::vector<Selectable*> order;
    for (const Placed& entry : outside) {
        if (entry.control) {
            order.push_back(entry.control);
            continue;
        }
        auto& group = std::find_if(scrolled.begin(), scrolled.end(), [&entry](const auto& item) {
                          return item.first == entry.scroll;
                      })->second;
        SortInReadingOrder(group);
        for (const Placed& inside : group) order.push_back(inside.control);
    }
    return order;
}

void FocusNavigator::Move(bool backwards) {
    const std::vector<Selectable*> order = FocusOrder();
    if (order.empty()) {
        focused = nullptr;
        HideRing();
        return;
    }
    const auto at = std::find(order.begin(), order.end(), focused.Get());
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t index = 0;
    // A focus that is gone or no longer in the order starts at the first control, or at the last
    // when going backwards. Adding count - 1 steps back without going negative: of five controls,
    // 0 goes to (0 + 4) % 5 = 4, and 4 goes forward to 0.
    if (at == order.end())
        index = backwards ? count - 1 : 0;
    else
        index = ((at - order.begin()) + (backwards ? count - 1 : 1)) % count;
    focused = order[static_cast<size_t>(index)];
    // Scrolled before the ring is shown, because ShowRing reads the control's place. The margin
    // leaves room for the ring too.
    if (ScrollRect* scroll = ScrollingAncestor(*focused))
        scroll->ScrollIntoView(*focused->GetComponent<RectTransform>(), RingGap + RingThickness);
    ShowRing();
}

void FocusNavigator::PressFocused() {
    Selectable* control = focused.Get();
    // Checked again at the press, as something may have covered the control since it got the
    // focus. Passing also means that the window rect used below exists.
    if (!control || !TapReaches(*control)) return;
    GameObject* target = &control->GetGameObject();
    PointerEventData data = TapAt(Middle(*control->GetComponent<RectTransform>()->WindowRect()));
    // As a tap would: a text field starts editing, anything else ends the editing of one.
    events.SetSelected(EventSystem::FindHandler<ISelectHandler>(target));
    EventSystem::Execute<IPointerDownHandler>(
        target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    EventSystem::Execute<IPointerUpHandler>(target,
                                            [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    EventSystem::Execute<IPointerClickHandler>(
        target, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
}

bool FocusNavigator::CloseOpenDropdown() const {
    auto* ui = events.GetWorld().GetSystem<UiSystem>();
    if (!ui) return false;
    // Collected first and closed afterwards, because Hide destroys objects under the very canvases
    // being walked.
    std::vector<Dropdown*> open;
    for (const Canvas* canvas : ui->Canvases()) CollectDropdowns(canvas->GetGameObject(), open);
    // Only a list in sight: one under something else (a full-screen ad) is not what Esc answers.
    std::erase_if(open, [this](const Dropdown* dropdown) {
        const auto window = WindowRectOf(*dropdown->List()->GetComponent<RectTransform>());
        return !window || !Within(events.ObjectUnder(Middle(*window)), *dropdown->List());
    });
    for (Dropdown* dropdown : open) dropdown->Hide();
    return !open.empty();
}

bool FocusNavigator::Editing() const {
    const GameObject* selected = events.Selected();
    return selected && selected->GetComponent<InputField>();
}

void FocusNavigator::Process(Input& input, bool pointerWentDown) {
    if (input.KeyWentDown(Key::Back) && CloseOpenDropdown()) input.UseKey(Key::Back);
    // The focus itself stays, so the next Tab goes on from it, but Enter and Space press nothing
    // here until the ring is back.
    if (pointerWentDown) HideRing();
    const bool forward = input.KeyWentDown(Key::Tab);
    const bool backward = input.KeyWentDown(Key::ShiftTab);
    if (forward || backward) {
        // Tab leaves a text field for the next control, as on any form.
        if (Editing()) events.SetSelected(nullptr);
        Move(backward);
        input.UseKey(forward ? Key::Tab : Key::ShiftTab);
    }
    const bool press = input.KeyWentDown(Key::Enter) || input.KeyWentDown(Key::Space);
    if (press && !Editing() && RingShown() && focused) {
        PressFocused();
        input.UseKey(Key::Enter);
        input.UseKey(Key::Space);
    }
    // The ring follows its control; when the control goes (a page change, a disabled button) the focus
    // starts again from the top. A control scrolled out of sight keeps the focus without a ring, so the
    // next Tab goes on from it.
    if (!RingShown()) return;
    // Read afresh, because the press above may have destroyed, disabled or covered the control.
    Selectable* control = focused.Get();
    if (control && TapReaches(*control)) {
        ShowRing();
        return;
    }
    // InRing still holds for a control that was scrolled away but not for one that is covered or
    // disabled, so the latter loses the focus.
    if (!control || !InRing(*control)) focused = nullptr;
    HideRing();
}

void FocusNavigator::ShowRing() {
    Selectable* control = focused.Get();
    const auto* rect = control ? control->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return;
    GameObject& root = canvas->GetGameObject();
    // The ring lives under one canvas root. A focus that moves to another canvas gets a new ring
    // there.
    if (!ring || ring->Parent() != &root) {
        if (ring) events.GetWorld().Destroy(*ring);
        GameObject& made = root.CreateChild("Focus Ring");
        // Each line is stretched along one edge by its anchors. Using the lower anchor as the
        // pivot makes its thickness grow inwards from that edge.
        const struct {
            const char* name;
            Vector2 min, max, size;
        } edges[] = {{"Top", {0, 1}, {1, 1}, {0, RingThickness}},
                     {"Bottom", {0, 0}, {1, 0}, {0, RingThickness}},
                     {"Left", {0, 0}, {0, 1}, {RingThickness, 0}},
                     {"Right", {1, 0}, {1, 1}, {RingThickness, 0}}};
        RectTransform::Of(made);
        for (const auto& edge : edges) {
            GameObject& line = made.CreateChild(edge.name);
            RectTransform& place = RectTransform::Of(line);
            place.SetAnchors(edge.min, edge.max);
            place.SetPivot(edge.min);
            place.SetSizeDelta(edge.size);
            auto& image = line.AddComponent<Image>();
            image.SetColor(RingColor);
            image.SetRaycastTarget(false);
        }
        ring = made;
    }
    // Drawn last, over the control and its neighbours.
    ring->SetSiblingIndex(root.Children().size() - 1);
    ring->SetActive(true);
    const Rect area = rect->WorldRect();
    RectTransform& place = RectTransform::Of(*ring);
    // The lines lie inside the frame, so the padding counts their thickness as well as the gap. A
    // gap of 3 and a thickness of 2 would make the ring of a 100-wide control 110 wide.
    const float pad = RingGap + RingThickness;
    place.SetAnchors({0, 0}, {0, 0});
    place.SetPivot({0, 0});
    place.SetAnchoredPosition({area.x - pad, area.y - pad});
    place.SetSizeDelta({area.width + 2 * pad, area.height + 2 * pad});
}

void FocusNavigator::HideRing() {
    if (ring && ring->ActiveSelf()) ring->SetActive(false);
}

} // namespace engine
