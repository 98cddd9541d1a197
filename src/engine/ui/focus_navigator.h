#pragma once

#include "engine/base/object.h"
#include "engine/math/color.h"

#include <vector>

namespace engine {

class EventSystem;
class GameObject;
class Input;
class Selectable;

// The keyboard's way through the UI: Tab and Shift+Tab move a focus ring over the controls a tap could
// reach now (those of the topmost page) in reading order, Enter and Space press the focused one as a tap
// would, and Esc first closes an open drop-down list. A control a scroll view has moved out of sight is in
// the ring too: the view scrolls it into sight when the focus comes to it. Keys go to a text field while
// it is being edited; a press of the pointer hides the ring.
class FocusNavigator {
  public:
    explicit FocusNavigator(EventSystem& events) : events(events) {}

    static constexpr float RingThickness = 3;
    static constexpr float RingGap = 3;
    static constexpr Color RingColor{0.10f, 0.42f, 0.95f, 1};

    Selectable* Focused() const { return focused.Get(); }
    bool RingShown() const;
    // The interactable controls whose middle a tap would reach, or would once scrolled into sight, row by
    // row from the top, left to right; a scroll view's controls in their own order where the view lies.
    std::vector<Selectable*> FocusOrder() const;
    // One step along the order, wrapping at its ends; from no focus, the first (or the last) control.
    void Move(bool backwards);
    // What a tap on the focused control does: press, release and click.
    void PressFocused();

    // Called by the event system once a frame, after the pointer.
    void Process(Input& input, bool pointerWentDown);

  private:
    bool CloseOpenDropdown() const;
    bool Editing() const;
    bool TapReaches(const Selectable& control) const;
    // Reached by a tap now, or after its scroll view brings it into sight.
    bool InRing(const Selectable& control) const;
    void ShowRing();
    void HideRing();

    EventSystem& events;
    ObjectRef<Selectable> focused;
    ObjectRef<GameObject> ring;
};

} // namespace engine
