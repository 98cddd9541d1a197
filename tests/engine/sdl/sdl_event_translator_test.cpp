/*
 * Feeds hand-made SDL events to the translator and checks the state they leave in an Input.
 * Nothing goes through SDL's queue: each test calls Feed for one event at a time and EndFrame
 * where a new frame should begin, because the went-down and went-up flags last for one frame while
 * the held state and position stay. Mouse positions are scaled by the window's density and finger
 * positions by the output size, and the copies SDL makes between mouse and touch must not press
 * twice.
 */
#include "engine/sdl/sdl_event_translator.h"

#include <gtest/gtest.h>

using engine::Input;
using engine::Key;
using engine::Vector2;

namespace {

// SDL_TOUCH_MOUSEID as `which` marks a mouse event that SDL made out of a touch; the default 0
// stands for a real mouse here.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, not pixels. SDL_MOUSE_TOUCHID as
// `touch` marks a touch that SDL made out of the mouse.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1, SDL_TouchID touch = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// The key code and the scancode are set separately, since the translator has to use both: see the
// keypad and back-key cases.
SDL_Event KeyDown(SDL_Keycode code, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

class SdlEventTranslatorTest : public ::testing::Test {
  protected:
    // Scale 1 leaves mouse positions as they are; a finger's fractions are multiplied by 450 x
    // 800.
    SdlEventTranslatorTest() { translator.SetScale({1, 1}, {450, 800}); }

    void Feed(const SDL_Event& event) { translator.Translate(event, input); }
    void EndFrame() { input.EndFrame(); }

    engine::SdlEventTranslator translator;
    Input input;
};

} // namespace

TEST_F(SdlEventTranslatorTest, TapOnATouchScreenPressesOnceThoughSdlCopiesItAsMouse) {
    // SDL sends the finger and then its mouse copy; the copy may land in the next frame.
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    EXPECT_TRUE(input.PointerWentDown());
    // 0.5 * 450 = 225 and 0.25 * 800 = 200.
    EXPECT_EQ(input.PointerPosition(), (Vector2{225, 200}));
    EndFrame();
    // The copy carries another position on purpose: had it been taken, the pointer would jump to
    // 300, 300 and go down a second time.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(input.PointerWentDown());
    EXPECT_EQ(input.PointerPosition(), (Vector2{225, 200}));
    Feed(Finger(SDL_FINGERUP, 0.5f, 0.25f));
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_FALSE(input.PointerHeld());
    EndFrame();
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 300, 300, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(input.PointerWentUp());
}

TEST_F(SdlEventTranslatorTest, TouchCopiesOfTheMouseAreIgnored) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 40, 50));
    EXPECT_TRUE(input.PointerWentDown());
    EndFrame();
    Feed(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 0, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(input.PointerWentDown());
    Feed(Finger(SDL_FINGERUP, 0.1f, 0.1f, 0, SDL_MOUSE_TOUCHID));
    // The copied finger's release must not end the press that the real mouse still holds.
    EXPECT_TRUE(input.PointerHeld());
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 41, 52));
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(input.PointerPosition(), (Vector2{41, 52}));
}

TEST_F(SdlEventTranslatorTest, OnlyTheFirstFingerDownIsThePointer) {
    Feed(Finger(SDL_FINGERDOWN, 0.2f, 0.2f, 1));
    EndFrame();
    Feed(Finger(SDL_FINGERDOWN, 0.8f, 0.8f, 2));
    Feed(Finger(SDL_FINGERMOTION, 0.9f, 0.9f, 2));
    EXPECT_FALSE(input.PointerWentDown());
    // Still the first finger's place, 0.2 * 450 = 90 and 0.2 * 800 = 160, although the second has
    // gone down and moved.
    EXPECT_EQ(input.PointerPosition(), (Vector2{90, 160}));
    Feed(Finger(SDL_FINGERUP, 0.8f, 0.8f, 2));
    EXPECT_TRUE(input.PointerHeld());
    Feed(Finger(SDL_FINGERMOTION, 0.4f, 0.5f, 1));
    EXPECT_EQ(input.PointerPosition(), (Vector2{180, 400}));
    // Releasing the first finger ends the press although no other finger takes over by itself; a
    // new finger-down is needed.
    Feed(Finger(SDL_FINGERUP, 0.4f, 0.5f, 1));
    EXPECT_FALSE(input.PointerHeld());
    EndFrame();
    // With the first finger gone, the next one down is the pointer.
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 2));
    EXPECT_TRUE(input.PointerWentDown());
}

TEST_F(SdlEventTranslatorTest, OtherMouseButtonsDoNotPress) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_MIDDLE));
    EXPECT_FALSE(input.PointerWentDown());
}

TEST_F(SdlEventTranslatorTest, PositionsAreOutputPixelsOnAHighDensityWindow) {
    // The first pair multiplies mouse positions, the second is the output size that finger
    // fractions refer to. Both must describe the same window.
    translator.SetScale({2, 2}, {900, 1600});
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 150));
    EXPECT_EQ(input.PointerPosition(), (Vector2{200, 300}));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    Feed(motion);
    EXPECT_EQ(input.PointerPosition(), (Vector2{20, 40}));
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    // 0.5 * 900 = 450 and 0.25 * 1600 = 400: the density is already in the output size, so
    // applying it again would double the position.
    EXPECT_EQ(input.PointerPosition(), (Vector2{450, 400}));
}

TEST_F(SdlEventTranslatorTest, KeysMeanTheGamesKeys) {
    struct Case {
        SDL_Keycode code;
        SDL_Scancode scancode;
        Key meaning;
    };
    // The row with SDLK_UNKNOWN has only its scancode to go by, so a key code lookup alone would
    // miss that back key.
    for (auto [code, scancode, meaning] : std::vector<Case>{
             {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::Back},
             {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, Key::Back},
             {SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, Key::Back},
             {SDLK_RETURN, SDL_SCANCODE_RETURN, Key::Enter},
             {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::Enter},
             {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, Key::Backspace},
             {SDLK_DELETE, SDL_SCANCODE_DELETE, Key::Delete},
             {SDLK_LEFT, SDL_SCANCODE_LEFT, Key::Left},
             {SDLK_RIGHT, SDL_SCANCODE_RIGHT, Key::Right},
             {SDLK_HOME, SDL_SCANCODE_HOME, Key::Home},
             {SDLK_END, SDL_SCANCODE_END, Key::End},
             {SDLK_TAB, SDL_SCANCODE_TAB, Key::Tab},
             {SDLK_UP, SDL_SCANCODE_UP, Key::Up},
             {SDLK_DOWN, SDL_SCANCODE_DOWN, Key::Down},
             {SDLK_KP_1, SDL_SCANCODE_KP_1, Key::Keypad1},
             {SDLK_KP_5, SDL_SCANCODE_KP_5, Key::Keypad5},
             {SDLK_KP_9, SDL_SCANCODE_KP_9, Key::Keypad9},
         }) {
        Feed(KeyDown(code, scancode));
        EXPECT_TRUE(input.KeyWentDown(meaning))
            << SDL_GetKeyName(code) << " / " << SDL_GetScancodeName(scancode);
        // Clears the went-down flags, so a row cannot pass on the key of the row before; several
        // rows in succession mean the same key.
        EndFrame();
    }
    Feed(KeyDown(SDLK_a, SDL_SCANCODE_A));
    for (Key key : {Key::Back, Key::Enter, Key::Backspace, Key::Tab}) EXPECT_FALSE(input.KeyWentDown(key));
}

TEST_F(SdlEventTranslatorTest, KeypadDigitsKeepTheirMeaningWithNumLockOff) {
    // Without Num Lock the keypad reports the navigation keys printed under its digits.
    struct Case {
        SDL_Keycode navigation;
        SDL_Scancode scancode;
        Key meaning;
        Key notMeant;
    };
    // The scancode names the physical key and must win over the key code: SDLK_END with
    // SDL_SCANCODE_KP_1 is the digit 1, not End.
    for (auto [navigation, scancode, meaning, notMeant] : std::vector<Case>{
             {SDLK_END, SDL_SCANCODE_KP_1, Key::Keypad1, Key::End},
             {SDLK_DOWN, SDL_SCANCODE_KP_2, Key::Keypad2, Key::Down},
             {SDLK_LEFT, SDL_SCANCODE_KP_4, Key::Keypad4, Key::Left},
             {SDLK_HOME, SDL_SCANCODE_KP_7, Key::Keypad7, Key::Home},
             {SDLK_UP, SDL_SCANCODE_KP_8, Key::Keypad8, Key::Up},
         }) {
        Feed(KeyDown(navigation, scancode));
        EXPECT_TRUE(input.KeyWentDown(meaning)) << SDL_GetScancodeName(scancode);
        EXPECT_FALSE(input.KeyWentDown(notMeant)) << SDL_GetScancodeName(scancode);
        EndFrame();
    }
}

// Repeats count as new presses for editing keys, so holding Backspace goes on deleting. For Back
// and Enter a repeat is dropped, or one long press would act many times.
TEST_F(SdlEventTranslatorTest, HeldEditingKeysRepeatAndTheBackKeyDoesNot) {
    Feed(KeyDown(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true));
    Feed(KeyDown(SDLK_LEFT, SDL_SCANCODE_LEFT, true));
    Feed(KeyDown(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true));
    Feed(KeyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, true));
    EXPECT_TRUE(input.KeyWentDown(Key::Backspace));
    EXPECT_TRUE(input.KeyWentDown(Key::Left));
    EXPECT_FALSE(input.KeyWentDown(Key::Back));
    EXPECT_FALSE(input.KeyWentDown(Key::Enter));
}

TEST_F(SdlEventTranslatorTest, WheelAndTextReachTheInput) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    Feed(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 0.5f;
    Feed(wheel);
    // A flipped wheel reports the opposite sign, so its 0.5 is subtracted: 1.5 - 0.5 = 1.0. Deltas
    // within a frame add up.
    EXPECT_FLOAT_EQ(input.WheelDelta(), 1.0f);
    wheel.wheel.which = SDL_TOUCH_MOUSEID;
    // A wheel event copied from touch is ignored; counted, it would bring the sum down to 0.5.
    Feed(wheel);
    EXPECT_FLOAT_EQ(input.WheelDelta(), 1.0f);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is bounded by the array's size.
    SDL_strlcpy(text.text.text, "Кот", sizeof(text.text.text));
    Feed(text);
    SDL_strlcpy(text.text.text, "!", sizeof(text.text.text));
    Feed(text);
    // Two text events in one frame are joined in order, and UTF-8 letters of more than one byte
    // come through whole.
    EXPECT_EQ(input.TextEntered(), "Кот!");
}
