/*
 * Gathers the events of a frame until EndFrame drops them; the pointer's position, held state and
 * click count carry over. A press and release within one frame leave both event flags set.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool Input::KeyWentDown(Key key) const {
    return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

void Input::UseKey(Key key) {
    // Removes repeats of the key as well.
    std::erase(keysDown, key);
}

void Input::EndFrame() {
    pointerWentDown = false;
    pointerWentUp = false;
    wheelDelta = 0;
    textEntered.clear();
    keysDown.clear();
}

void Input::PressPointer(Vector2 position, int clicks) {
    pointerPosition = position;
    pointerClicks = clicks;
    pointerHeld = true;
    pointerWentDown = true;
}

void Input::ReleasePointer(Vector2 position) {
    pointerPosition = position;
    pointerHeld = false;
    pointerWentUp = true;
}

} // namespace engine
