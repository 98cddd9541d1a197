#pragma once

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/system_registry.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/pointer_event_data.h"

#include <exception>
#include <vector>

namespace engine {

class World;

// Turns the frame's pointer and wheel input into events on the UI objects under the pointer: press,
// release, click, drag and scroll, and keeps the one selected object (the input field being edited).
// A click needs the press and the release on the same control. The keys move and press a focus.
// One per world: it registers itself as the world's EventSystem and runs in the Input phase.
class EventSystem {
  public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    World& GetWorld() const { return world; }

    // How far, in window pixels, a press must move before it becomes a drag.
    float DragThreshold = 10;

    // The object under a window pixel that events would go to first: the topmost raycast graphic's.
    GameObject* ObjectUnder(Vector2 windowPixel) const;

    GameObject* Selected() const { return selected.Get(); }
    // Deselects the previous object and selects this one (or none); each side hears of it once.
    void SetSelected(GameObject* object);

    const PointerEventData& Pointer() const { return pointer; }

    // Tab, Enter and the focus ring over the controls of the topmost page.
    FocusNavigator& Focus() { return focus; }

    // A page change: the press under way is let go without a click, and the rest of a multi-click begun
    // before the change (the second click of a double click) is ignored, so no click falls through onto
    // the page that just appeared.
    void ForgetPresses();

    // The nearest object, from `start` upwards, with an active component that implements I.
    template <class I>
    static GameObject* FindHandler(GameObject* start) {
        for (GameObject* object = start; object; object = object->Parent())
            if (HasHandler<I>(*object)) return object;
        return nullptr;
    }

    // Calls `deliver` on every active component of `target` that implements I.
    template <class I, class Deliver>
    static void Execute(GameObject* target, Deliver&& deliver) {
        if (!target) return;
        std::vector<ObjectRef<Component>> receivers;
        for (const auto& component : target->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<I*>(component.get()))
                receivers.emplace_back(component.get());
        for (const auto& receiver : receivers) {
            Component* component = receiver.Get();
            if (!component || !component->IsActiveAndEnabled()) continue;
            try {
                deliver(*dynamic_cast<I*>(component));
            } catch (const std::exception& error) {
                Log::Error("A UI event handler on \"{}\" failed: {}", target->Name(), error.what());
            }
        }
    }

  private:
    template <class I>
    static bool HasHandler(const GameObject& object) {
        for (const auto& component : object.Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<I*>(component.get())) return true;
        return false;
    }

    void Process();
    void Press(GameObject* over);
    void Move();
    void Release(GameObject* over);
    void Scroll(GameObject* over, float steps);
    void Hover(GameObject* over);

    World& world;
    int hookId = 0;
    PointerEventData pointer;
    Vector2 lastPosition;
    bool pressed = false;
    bool eligibleForClick = false;
    ObjectRef<GameObject> selected;
    // The object under the pointer and its ancestors, deepest first.
    std::vector<ObjectRef<GameObject>> hovered;
    bool raycastOnce = false;
    // Set by a page change until the next press: a press that continues a multi-click is then ignored.
    bool pageChanged = false;
    // The press being ignored, up to its release.
    bool ignoringPress = false;
    FocusNavigator focus;
    SystemRegistration registration;
};

} // namespace engine
