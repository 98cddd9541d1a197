/*
 * Forwards straight to SDL, which holds the on/off state, so the object keeps none itself.
 */
#include "engine/sdl/sdl_text_input.h"

#include <SDL.h>

namespace engine {

void SdlTextInput::StartTextInput() {
    SDL_StartTextInput();
}

void SdlTextInput::StopTextInput() {
    SDL_StopTextInput();
}

bool SdlTextInput::TextInputActive() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

} // namespace engine
