#include "engine/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

} // namespace

SdlLibraries::SdlLibraries() {
    if (SDL_InitSubSystem(subsystems) != 0) Fail("SDL video cannot start");
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(subsystems);
        Fail("SDL_ttf cannot start");
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_QuitSubSystem(subsystems);
        Fail("SDL_image cannot read PNG");
    }
}

SdlLibraries::~SdlLibraries() {
    // IMG_Quit would unload the PNG codec under another user; SDL_image keeps it until the process ends.
    TTF_Quit();
    SDL_QuitSubSystem(subsystems);
}

} // namespace engine
