#pragma once

#include "engine/base/object.h"
#include "engine/math/vector2.h"

namespace engine {

class GameObject;

enum class PointerButton { Left, Right, Middle };

// What a handler learns about the pointer. Positions are window pixels from the top left, y down.
struct PointerEventData {
    Vector2 Position;
    // Movement since the previous frame.
    Vector2 Delta;
    // Where the current press went down.
    Vector2 PressPosition;
    // Wheel steps this frame; positive y scrolls up.
    Vector2 ScrollDelta;
    PointerButton Button = PointerButton::Left;
    // The object that took the current press, and the one being dragged, if any.
    ObjectRef<GameObject> PointerPress;
    ObjectRef<GameObject> PointerDrag;
    bool Dragging = false;
};

} // namespace engine
