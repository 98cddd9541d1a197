/*
 * Forwards both sound notices to hooks on the page's Module; where the page defines no such hook,
 * the notice does nothing.
 */
#include "engine/web/browser_sound.h"

#include <emscripten.h>

namespace {

EM_JS(void, page_sound_started, (double seconds), {
    if (Module.soundStarted) Module.soundStarted(seconds);
});

EM_JS(void, page_sound_stopped, (), {
    if (Module.soundStopped) Module.soundStopped();
});

} // namespace

namespace engine::web {

void SoundStarted(double seconds) {
    page_sound_started(seconds);
}

void SoundStopped() {
    page_sound_stopped();
}

} // namespace engine::web
