#pragma once

#include "engine/math/vector2.h"

#include <string>
#include <vector>

namespace engine {

enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Tab,
    ShiftTab,
    Space,
    // The other two arrows and the numeric keypad's digits, whatever Num Lock says.
    Up,
    Down,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    // Ctrl+V (Cmd+V on a Mac) or Shift+Insert: the clipboard's text into the field being edited.
    Paste
};

// The input of the current frame. The backend (or a test) feeds it between frames; the UI and game code
// read it during the frame; the world clears the one-frame events when the frame ends.
// Positions are window pixels from the top left, y down.
class Input {
  public:
    // -- read by the game
    Vector2 PointerPosition() const { return pointerPosition; }
    bool PointerHeld() const { return pointerHeld; }
    bool PointerWentDown() const { return pointerWentDown; }
    bool PointerWentUp() const { return pointerWentUp; }
    // 1 for a single press, 2 for the second press of a double click, as the system counts them.
    int PointerClickCount() const { return pointerClicks; }
    // Wheel steps this frame; positive scrolls up (content moves down).
    float WheelDelta() const { return wheelDelta; }
    const std::string& TextEntered() const { return textEntered; }
    bool KeyWentDown(Key key) const;
    // Marks a key of this frame as answered, so nothing after the one that acted on it acts again.
    void UseKey(Key key);

    // -- fed by the backend (and by tests)
    void EndFrame();
    void MovePointer(Vector2 position) { pointerPosition = position; }
    void PressPointer(Vector2 position, int clicks = 1);
    void ReleasePointer(Vector2 position);
    void Scroll(float steps) { wheelDelta += steps; }
    void EnterText(std::string_view utf8) { textEntered += utf8; }
    void PressKey(Key key) { keysDown.push_back(key); }

  private:
    Vector2 pointerPosition;
    bool pointerHeld = false;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    int pointerClicks = 1;
    float wheelDelta = 0;
    std::string textEntered;
    std::vector<Key> keysDown;
};

} // namespace engine
