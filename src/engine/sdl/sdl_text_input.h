#pragma once

#include "engine/platform/text_input.h"

namespace engine {

// SDL's text mode: composed text arrives as SDL_TEXTINPUT only while it is on, and a phone shows its
// keyboard.
class SdlTextInput final : public ITextInput {
  public:
    void StartTextInput() override;
    void StopTextInput() override;
    bool TextInputActive() const override;
};

} // namespace engine
