#pragma once

#include "engine/math/vector2.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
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

// The whole text of a field and its caret in code points, from a keyboard that keeps its own copy of the
// text (a page's text box, with the phone's composition and corrections in it).
struct EditedText {
    std::string Text;
    size_t Caret = 0;
};

// One step of typing: text, a key pressed, or the whole text as the keyboard now has it.
using Keystroke = std::variant<std::string, Key, EditedText>;

// The input of the current frame. The backend (or a test) feeds it between frames; the UI and game code
// read it during the frame; the world clears the one-frame events when the frame ends.
// Positions are window pixels from the top left, y down.
class Input {
  public:
    // -- read by the game
    Vector2 PointerPosition() const { return pointerPosition; }
    // True while the window is hidden or minimised (a phone's app in the background); it lasts across frames.
    bool AppHidden() const { return appHidden; }
    void SetAppHidden(bool hidden) { appHidden = hidden; }
    bool PointerHeld() const { return pointerHeld; }
    bool PointerWentDown() const { return pointerWentDown; }
    bool PointerWentUp() const { return pointerWentUp; }
    // 1 for a single press, 2 for the second press of a double click, as the system counts them.
    int PointerClickCount() const { return pointerClicks; }
    // Wheel steps this frame; positive scrolls up (content moves down).
    float WheelDelta() const { return wheelDelta; }
    const std::string& TextEntered() const { return textEntered; }
    // The text and the keys of this frame in the order they came, so three Backspaces after a word take
    // three of its letters.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }
    bool KeyWentDown(Key key) const;
    // Marks a key of this frame as answered, so nothing after the one that acted on it acts again.
    void UseKey(Key key);

    // -- fed by the backend (and by tests)
    void EndFrame();
    void MovePointer(Vector2 position) { pointerPosition = position; }
    void PressPointer(Vector2 position, int clicks = 1);
    void ReleasePointer(Vector2 position);
    void Scroll(float steps) { wheelDelta += steps; }
    void EnterText(std::string_view utf8);
    void PressKey(Key key);
    void ReplaceText(std::string text, size_t caret) {
        keystrokes.emplace_back(EditedText{std::move(text), caret});
    }

  private:
    Vector2 pointerPosition;
    bool appHidden = false;
    bool pointerHeld = false;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    int pointerClicks = 1;
    float wheelDelta = 0;
    std::string textEntered;
    std::vector<Key> keysDown;
    std::vector<Keystroke> keystrokes;
};

} // namespace engine
