#pragma once

#include <functional>

namespace engine::web {

// What one frame tells the loop: whether to go on, and whether it was still (nothing drawn, nothing moving,
// no finger down).
struct BrowserFrame {
    bool KeepGoing = true;
    bool Still = false;
};

// Hands the frames to the browser: `frame` runs once per animation frame until it says to stop. After a
// run of still frames the loop sleeps: no animation frames, one frame each time the game's repeating tick
// falls due, until the player does anything (touch, keys, text, the browser's back, a resize) or a frame
// draws again. The call does not return: it unwinds to the browser, keeping only main's own stack frame, so
// `frame` must own (or find in main's frame) everything it uses.
[[noreturn]] void RunInBrowser(std::function<BrowserFrame()> frame);

} // namespace engine::web
