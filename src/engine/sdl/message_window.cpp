/*
 * Shows an SDL information box without a parent window and reports whether that succeeded.
 */
#include "engine/sdl/message_window.h"

#include <SDL.h>

namespace engine {

bool ShowMessageWindow(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace engine
