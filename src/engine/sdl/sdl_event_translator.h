#pragma once

#include "engine/input/input.h"

#include <SDL.h>
#include <optional>

namespace engine {

// Turns SDL's input events into the game's Input, positions in output pixels.
// The mouse's left button and the first finger down are the one primary pointer. SDL copies touches as
// mouse events and may copy the mouse as touches; those copies are dropped, so a tap presses once.
class SdlEventTranslator {
  public:
    // Output pixels per window unit (2 on a high-density display), and the output's size, which finger
    // positions are fractions of.
    void SetScale(Vector2 pixelsPerUnit, Vector2 outputPixels);

    // Feeds `input` when the event is input; other events are left alone.
    void Translate(const SDL_Event& event, Input& input);

  private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromFinger(const SDL_TouchFingerEvent& finger) const;
    void TranslateKey(const SDL_KeyboardEvent& key, Input& input) const;

    Vector2 pixelsPerUnit{1, 1};
    Vector2 outputPixels{1, 1};
    std::optional<SDL_FingerID> primaryFinger;
};

} // namespace engine
