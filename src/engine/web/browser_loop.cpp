#include "engine/web/browser_loop.h"

#include <cmath>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <utility>

namespace {

// The longest delay a browser's timer takes; a longer sleep lasts until the player wakes the loop.
constexpr double longestTimerMs = 2147483647.0;

struct Loop {
    std::function<engine::web::BrowserFrame()> frame;
    bool asleep = false;
    bool ended = false;
    long timer = 0;
};

Loop* theLoop = nullptr;

// The page's scripts (and its tests) can see whether the game sleeps.
EM_JS(void, page_publish_sleep, (int asleep), {
    const state = window.dictation || (window.dictation = {});
    state.asleep = asleep != 0;
});

// Whatever the player does wakes the loop, and so does a page brought back from the browser's cache; window
// listeners in the capture phase see it before anything of the game's can stop it.
EM_JS(void, page_listen_for_the_player, (), {
    const wake = function() {
        Module.ccall("dictation_wake_loop", null, [], []);
    };
    const names = [
        "pointerdown",
        "pointermove",
        "pointerup",
        "pointercancel",
        "touchstart",
        "touchmove",
        "touchend",
        "touchcancel",
        "keydown",
        "keyup",
        "wheel",
        "input",
        "compositionstart",
        "compositionupdate",
        "compositionend",
        "resize",
        "visibilitychange",
        "popstate",
        "focus",
        "pageshow"
    ];
    for (const name of names) window.addEventListener(name, wake, {capture : true, passive : true});
    if (window.visualViewport) window.visualViewport.addEventListener("resize", wake);
});

void WakeUp() {
    if (!theLoop->asleep) return;
    theLoop->asleep = false;
    if (theLoop->timer) emscripten_clear_timeout(theLoop->timer);
    theLoop->timer = 0;
    emscripten_resume_main_loop();
    page_publish_sleep(0);
}

void RunSleepingFrame(void*);

void SleepFor(double seconds) {
    if (!theLoop->asleep) {
        theLoop->asleep = true;
        emscripten_pause_main_loop();
        page_publish_sleep(1);
    }
    if (theLoop->timer) emscripten_clear_timeout(theLoop->timer);
    theLoop->timer = 0;
    const double ms = std::ceil(seconds * 1000.0);
    if (ms < longestTimerMs) theLoop->timer = emscripten_set_timeout(RunSleepingFrame, ms, nullptr);
}

void RunFrame() {
    const engine::web::BrowserFrame outcome = theLoop->frame();
    if (!outcome.KeepGoing) {
        theLoop->ended = true;
        WakeUp();
        emscripten_cancel_main_loop();
        return;
    }
    if (outcome.SleepSeconds)
        SleepFor(*outcome.SleepSeconds);
    else
        WakeUp();
}

void RunAnimationFrame(void*) {
    RunFrame();
}

void RunSleepingFrame(void*) {
    theLoop->timer = 0;
    if (!theLoop->asleep || theLoop->ended) return;
    RunFrame();
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dictation_wake_loop() {
    if (theLoop && !theLoop->ended) WakeUp();
}

namespace engine::web {

void RunInBrowser(std::function<BrowserFrame()> frame) {
    // The page lives as long as the tab, so the loop does too.
    theLoop = new Loop{std::move(frame)};
    page_listen_for_the_player();
    // 0: the browser's own pace (requestAnimationFrame); true: unwind to the browser without returning, so
    // no destructor runs under the loop.
    emscripten_set_main_loop_arg(RunAnimationFrame, nullptr, 0, true);
    __builtin_unreachable();
}

} // namespace engine::web
