#include "engine/web/browser_loop.h"

#include <emscripten.h>
#include <utility>

namespace engine::web {

namespace {

void RunOneFrame(void* frame) {
    if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}

} // namespace

void RunInBrowser(std::function<bool()> frame) {
    // The page lives as long as the tab, so the loop's function does too.
    auto* kept = new std::function<bool()>(std::move(frame));
    // 0: the browser's own pace (requestAnimationFrame); true: unwind to the browser without returning, so
    // no destructor runs under the loop.
    emscripten_set_main_loop_arg(RunOneFrame, kept, 0, true);
    __builtin_unreachable();
}

} // namespace engine::web
