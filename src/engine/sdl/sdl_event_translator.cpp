/*
 * Sorts each SDL event by type and passes its meaning to Input as a pointer, scroll, text or key
 * call. Mouse positions are scaled from window units and finger positions from fractions of the
 * output, so SetScale has to run before the first event and again whenever either size changes.
 * The finger that owns the pointer is remembered from one event to the next; key events go through
 * TranslateKey, which keeps no state.
 */
#include "engine/sdl/sdl_event_translator.h"

namespace engine {

namespace {

struct KeyBinding {
    SDL_Keycode Code;
    Key Meaning;
    // Editing keys repeat while held, as in any text field; the others act once per press.
    bool Repeats;
};

constexpr KeyBinding bindings[] = {
    {SDLK_ESCAPE, Key::Back, false},
    {SDLK_AC_BACK, Key::Back, false},
    {SDLK_RETURN, Key::Enter, false},
    {SDLK_KP_ENTER, Key::Enter, false},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
    {SDLK_HOME, Key::Home, false},
    {SDLK_END, Key::End, false},
    {SDLK_TAB, Key::Tab, false},
    {SDLK_SPACE, Key::Space, false},
    {SDLK_UP, Key::Up, true},
    {SDLK_DOWN, Key::Down, true},
};

// The keypad's digits by position, so they mean the same with Num Lock on or off. They repeat while held,
// as the arrows do, so a long line is one long press.
struct KeypadBinding {
    SDL_Scancode Code;
    Key Meaning;
};

constexpr KeypadBinding keypadBindings[] = {
    {SDL_SCANCODE_KP_1, Key::Keypad1}, {SDL_SCANCODE_KP_2, Key::Keypad2}, {SDL_SCANCODE_KP_3, Key::Keypad3},
    {SDL_SCANCODE_KP_4, Key::Keypad4}, {SDL_SCANCODE_KP_5, Key::Keypad5}, {SDL_SCANCODE_KP_6, Key::Keypad6},
    {SDL_SCANCODE_KP_7, Key::Keypad7}, {SDL_SCANCODE_KP_8, Key::Keypad8}, {SDL_SCANCODE_KP_9, Key::Keypad9},
};

} // namespace

void SdlEventTranslator::SetScale(Vector2 pixels, Vector2 output) {
    pixelsPerUnit = pixels;
    outputPixels = output;
}

// With 2 pixels per unit, a mouse at (100, 50) becomes (200, 100).
Vector2 SdlEventTranslator::FromWindow(float x, float y) const {
    return Vector2{x, y}.Scale(pixelsPerUnit);
}

// SDL gives finger positions from 0 to 1: (0.5, 0.25) on an 800 by 600 output becomes (400, 150).
Vector2 SdlEventTranslator::FromFinger(const SDL_TouchFingerEvent& finger) const {
    return Vector2{finger.x, finger.y}.Scale(outputPixels);
}

void SdlEventTranslator::Translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.MovePointer(
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& button = event.button;
        if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) break;
        const Vector2 position = FromWindow(static_cast<float>(button.x), static_cast<float>(button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.PressPointer(position, button.clicks);
        else
            input.ReleasePointer(position);
        break;
    }
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports its amount with the sign reversed, so -1.5 is passed on as 1.5.
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
            input.Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                         : event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        // While one finger holds the pointer, further fingers are ignored; their later motion and
        // release fail the id comparison below.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || primaryFinger) break;
        primaryFinger = event.tfinger.fingerId;
        input.PressPointer(FromFinger(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        // An empty primaryFinger equals no id, so motion without an accepted press does nothing.
        if (primaryFinger == event.tfinger.fingerId && event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            input.MovePointer(FromFinger(event.tfinger));
        break;
    case SDL_FINGERUP:
        if (primaryFinger == event.tfinger.fingerId && event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            // Frees the pointer for the next finger that goes down; one already resting on the
            // screen does not take over.
            primaryFinger.reset();
            input.ReleasePointer(FromFinger(event.tfinger));
        }
        break;
    case SDL_TEXTINPUT:
        input.EnterText(event.text.text);
        break;
    case SDL_KEYDOWN:
        TranslateKey(event.key, input);
        break;
    default:
        break;
    }
}

// The first match wins, so the order matters: key combinations come before the tables, which
// ignore modifiers and would turn Shift+Tab into a plain Tab. Keys found nowhere are dropped.
void SdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& key, Input& input) const {
    // The phone's back key arrives as a scan code on some systems and as a key code on others.
    if (key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        if (!key.repeat) input.PressKey(Key::Back);
        return;
    }
    const bool paste = (key.keysym.sym == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
                       (key.keysym.sym == SDLK_INSERT && (key.keysym.mod & KMOD_SHIFT) != 0);
    if (paste) {
        // A held paste pastes once, and its repeats still end here instead of reaching the tables.
        if (!key.repeat) input.PressKey(Key::Paste);
        return;
    }
    // Shift+Tab walks the focus backwards.
    if (key.keysym.sym == SDLK_TAB && (key.keysym.mod & KMOD_SHIFT) != 0) {
        if (!key.repeat) input.PressKey(Key::ShiftTab);
        return;
    }
    for (const auto& binding : keypadBindings)
        if (binding.Code == key.keysym.scancode) {
            input.PressKey(binding.Meaning);
            return;
        }
    for (const auto& binding : bindings)
        if (binding.Code == key.keysym.sym) {
            // Holding Left presses it again on each repeat, while a held Enter counts only the
            // first time.
            if (!key.repeat || binding.Repeats) input.PressKey(binding.Meaning);
            return;
        }
}

} // namespace engine
