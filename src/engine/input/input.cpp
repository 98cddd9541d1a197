/*
 * Collects the input fed between frames: one-frame flags, text and keys, which EndFrame clears,
 * and lasting state such as the pointer's position.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool Input::KeyWentDown(Key key) const {
    return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

void Input::UseKey(Key key) {
    // Drops every press of the key this frame, but leaves its entries in `keystrokes`.
    std::erase(keysDown, key);
}

void Input::EndFrame() {
    pointerWentDown = false;
    pointerWentUp = false;
    wheelDelta = 0;
    textEntered.clear();
    keysDown.clear();
    keystrokes.clear();
}

void Input::EnterText(std::string_view utf8) {
    if (utf8.empty()) return;
    textEntered += utf8;
    keystrokes.emplace_back(std::string(utf8));
}

void Input::PressKey(Key key) {
    keysDown.push_back(key);
    keystrokes.emplace_back(key);
}

void Input::PressPointer(Vector2 position, int clicks) {
    pointerPosition = position;
    pointerClicks = clicks;
    pointerHeld = true;
    pointerWentDown = true;
}

void Input::ReleasePointer(Vector2 position) {
    pointerPosition = position;
    // The went-down flag stays set, so a press and release within one frame are both still seen.
    pointerHeld = false;
    pointerWentUp = true;
}

} // namespace engine
