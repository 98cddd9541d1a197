#pragma once

namespace engine {

// SDL's video and events, SDL_ttf and SDL_image, up while this lives. Each part counts its users, so
// several may live at once (a test and the app), and the sound's own subsystem is left alone.
class SdlLibraries {
  public:
    // Throws std::runtime_error with SDL's message when a part cannot start.
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

} // namespace engine
