#include "engine/sdl/audio/background_close.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

namespace {

struct CloseState {
    std::mutex mutex;
    std::condition_variable finished;
    bool closing = false;
    // Closes whose audio subsystem is still held: it is let go on the main thread, as SDL wants.
    int subsystemsHeld = 0;
};

// Never destroyed: a close still running when the program ends must not find it gone.
CloseState& State() {
    static auto* state = new CloseState;
    return *state;
}

} // namespace

void BackgroundClose::CloseMixer() {
    CloseState& state = State();
    {
        const std::lock_guard lock(state.mutex);
        state.closing = true;
        ++state.subsystemsHeld;
    }
    std::thread([&state] {
        Mix_CloseAudio();
        {
            const std::lock_guard lock(state.mutex);
            state.closing = false;
        }
        state.finished.notify_all();
    }).detach();
}

void BackgroundClose::FinishPending() {
    CloseState& state = State();
    std::unique_lock lock(state.mutex);
    state.finished.wait(lock, [&] { return !state.closing; });
    for (; state.subsystemsHeld > 0; --state.subsystemsHeld) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine
