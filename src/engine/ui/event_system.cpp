/*
 * Each frame reads the pointer once, works out what lies under it, and passes the result through
 * hover, press, drag, release and scroll before the keyboard focus gets its turn. All these steps
 * share one PointerEventData, which remembers the press and drag targets from the press until the
 * release. Handlers are called in the middle of these steps and may select objects or report a
 * page change, so the state they can reach is mostly updated before they run.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/world.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace engine {

EventSystem::EventSystem(World& world) : world(world), focus(*this) {
    registration = world.Register<EventSystem>(*this);
    hookId = world.AddFrameHook(FramePhase::Input, [this] { Process(); });
    // Starting from the current position keeps the first frame's Delta from being a jump from the
    // origin.
    lastPosition = world.GetInput().PointerPosition();
}

EventSystem::~EventSystem() {
    // The hook captures this, so it must not outlive the object.
    world.RemoveFrameHook(hookId);
}

GameObject* EventSystem::ObjectUnder(Vector2 windowPixel) const {
    auto* ui = world.GetSystem<UiSystem>();
    if (!ui) return nullptr;
    const auto hits = ui->Raycast(windowPixel);
    return hits.empty() ? nullptr : &hits.front()->GetGameObject();
}

// The new selection is stored before any handler runs, so a handler that asks for Selected sees
// the new object, and selecting that same object again from inside it returns at once.
void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected.Get();
    if (previous == object) return;
    selected = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    // A deselect handler may already have selected something else.
    if (selected.Get() == object)
        Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::Process() {
    const Input& input = world.GetInput();
    const Vector2 position = input.PointerPosition();
    pointer.Position = position;
    pointer.Delta = position - lastPosition;
    lastPosition = position;

    const bool wentDown = input.PointerWentDown();
    const bool wentUp = input.PointerWentUp();
    const float wheel = input.WheelDelta();
    // A pointer that stands still, pressing nothing, keeps hovering what it hovered: no raycast then.
    GameObject* over = nullptr;
    // Press, Release and Scroll run only in frames that meet this condition, so the null left in a
    // quiet frame never reaches them as "nothing under the pointer". The first frame raycasts
    // regardless, to find what the pointer already rests on.
    if (wentDown || wentUp || wheel != 0 || pointer.Delta != Vector2{} || !raycastOnce) {
        raycastOnce = true;
        over = ObjectUnder(position);
        Hover(over);
    }
    // Press comes before Release so that a tap whose down and up arrive in the same frame still
    // gives a complete press and click.
    if (wentDown) Press(over);
    if (pressed) Move();
    if (wentUp) Release(over);
    if (wheel != 0) Scroll(over, wheel);
    focus.Process(world.GetInput(), wentDown);
}

// Ends the press as Release does, up first and then the end of a drag, but sends no click.
void EventSystem::ForgetPresses() {
    if (pressed) {
        Execute<IPointerUpHandler>(pointer.PointerPress.Get(),
                                   [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
        if (pointer.Dragging)
            Execute<IEndDragHandler>(pointer.PointerDrag.Get(),
                                     [&](IEndDragHandler& handler) { handler.OnEndDrag(pointer); });
        pressed = false;
        // The button is still held down; this marks the release to come as belonging to a press
        // that is already over.
        ignoringPress = true;
        pointer.Dragging = false;
        pointer.PointerPress = nullptr;
        pointer.PointerDrag = nullptr;
        eligibleForClick = false;
    }
    // Set even with no press under way, because the page may change between the two clicks of a
    // double click.
    pageChanged = true;
}

// Compares the old and new ancestor chains and tells only the objects that differ. Going from
// button A to button B in the same panel, A exits and B enters, while the panel, present in both
// chains, hears nothing.
void EventSystem::Hover(GameObject* over) {
    std::vector<ObjectRef<GameObject>> chain;
    for (GameObject* object = over; object; object = object->Parent()) chain.emplace_back(object);
    const auto contains = [](const std::vector<ObjectRef<GameObject>>& list,
                             const ObjectRef<GameObject>& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    auto left = std::move(hovered);
    hovered = chain;
    for (const auto& object : left)
        if (object && !contains(chain, object))
            Execute<IPointerExitHandler>(
                object.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer); });
    // Walks the chain backwards so that a parent is entered before its children; exits run the
    // other way, deepest first.
    for (auto object = chain.rbegin(); object != chain.rend(); ++object)
        if (*object && !contains(left, *object))
            Execute<IPointerEnterHandler>(
                object->Get(), [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer); });
}

void EventSystem::Press(GameObject* over) {
    const bool continuesClick = world.GetInput().PointerClickCount() > 1;
    // If the first click of a double click changes the page, the second press arrives with a click
    // count of 2 and is ignored; a separate press has a count of 1 and is taken.
    ignoringPress = pageChanged && continuesClick;
    pageChanged = false;
    if (ignoringPress) return;
    pressed = true;
    eligibleForClick = true;
    pointer.PressPosition = pointer.Position;
    pointer.Delta = {};
    pointer.Dragging = false;

    // Tapping anything but the selected object (an empty spot included) ends its editing.
    SetSelected(FindHandler<ISelectHandler>(over));

    // Press and drag look for their receivers separately, each from the hit object upwards. A
    // button inside a scroll view can therefore own the press while the scroll view owns the drag.
    GameObject* target = FindHandler<IPointerDownHandler>(over);
    // What takes no press but takes clicks still owns the press, so that its click can follow.
    pointer.PointerPress = target ? target : FindHandler<IPointerClickHandler>(over);
    pointer.PointerDrag = FindHandler<IDragHandler>(over);
    Execute<IPointerDownHandler>(target,
                                 [&](IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
}

void EventSystem::Move() {
    GameObject* dragTarget = pointer.PointerDrag.Get();
    if (!dragTarget) return;
    if (!pointer.Dragging) {
        // With the threshold at 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10
        // pixels away, but not yet at (106, 107).
        if ((pointer.Position - pointer.PressPosition).Length() < DragThreshold) return;
        pointer.Dragging = true;
        eligibleForClick = false;
        Execute<IBeginDragHandler>(dragTarget,
                                   [&](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer); });
        // The drag belongs to the scroll view now: the button it started on is let go without a click.
        if (GameObject* pressTarget = pointer.PointerPress.Get(); pressTarget && pressTarget != dragTarget) {
            Execute<IPointerUpHandler>(pressTarget,
                                       [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
            pointer.PointerPress = nullptr;
        }
    } else if (pointer.Delta == Vector2{}) {
        // A drag held still sends no OnDrag. The frame that starts the drag does not come this
        // way, so OnBeginDrag is followed at once by a first OnDrag.
        return;
    }
    // The target is read again because a begin-drag handler may have called ForgetPresses, which
    // clears it; Execute does nothing for null.
    Execute<IDragHandler>(pointer.PointerDrag.Get(), [&](IDragHandler& handler) { handler.OnDrag(pointer); });
}

void EventSystem::Release(GameObject* over) {
    if (ignoringPress) {
        ignoringPress = false;
        return;
    }
    if (!pressed) return;
    // Cleared before the handlers run, so a click that changes the page does not make
    // ForgetPresses send a second pointer up.
    pressed = false;
    GameObject* pressTarget = pointer.PointerPress.Get();
    Execute<IPointerUpHandler>(pressTarget,
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    // A finger that stayed where it came down meant what it pressed, even when the page glided beneath it
    // meanwhile (as every page does when the banner arrives).
    const bool stayedPut = (pointer.Position - pointer.PressPosition).Length() < DragThreshold;
    // A press that travelled past the threshold with nothing to drag can still click, provided the
    // release finds the same click handler. Once a drag has begun, eligibleForClick is false and
    // no click follows.
    if (eligibleForClick && pressTarget && pressTarget->ActiveInHierarchy() &&
        (stayedPut || pressTarget == FindHandler<IPointerClickHandler>(over)))
        Execute<IPointerClickHandler>(
            pressTarget, [&](IPointerClickHandler& handler) { handler.OnPointerClick(pointer); });
    if (pointer.Dragging)
        Execute<IEndDragHandler>(pointer.PointerDrag.Get(),
                                 [&](IEndDragHandler& handler) { handler.OnEndDrag(pointer); });
    pointer.Dragging = false;
    pointer.PointerPress = nullptr;
    pointer.PointerDrag = nullptr;
    eligibleForClick = false;
}

void EventSystem::Scroll(GameObject* over, float steps) {
    // ScrollDelta is set only while the event is delivered, since the same data goes out with the
    // other pointer events.
    pointer.ScrollDelta = {0, steps};
    Execute<IScrollHandler>(FindHandler<IScrollHandler>(over),
                            [&](IScrollHandler& handler) { handler.OnScroll(pointer); });
    pointer.ScrollDelta = {};
}

} // namespace engine
