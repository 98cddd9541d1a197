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
    // SDL delivers the composed text itself and keeps no copy of the field's.
    void FollowField(const EditedField&) override {}
};

} // namespace engine
