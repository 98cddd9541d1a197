/*
 * Moves text between the program and SDL's clipboard; a failed copy is only logged, and an absent
 * or unreadable text comes back as an empty string.
 */
#include "engine/sdl/sdl_clipboard.h"

#include "engine/base/log.h"

#include <SDL.h>
#include <memory>

namespace engine {

void SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning("[Clipboard] the text could not be copied: {}", SDL_GetError());
}

std::string SdlClipboard::GetText() const {
    if (SDL_HasClipboardText() != SDL_TRUE) return {};
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? std::string(text.get()) : std::string();
}

} // namespace engine
