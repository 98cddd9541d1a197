#pragma once

#include <functional>

namespace engine::web {

// What one frame tells the loop: whether to go on, and whether the game may sleep (it has been still a
// while: nothing drawn, nothing moving, no finger down).
struct BrowserFrame {
    bool KeepGoing = true;
    bool MaySleep = false;
};

// Hands the frames to the browser: `frame` runs once per animation frame until it says to stop. While the
// game may sleep the loop asks for no animation frames and runs one frame each time the game's repeating
// tick falls due, until the player does anything (touch, keys, text, the browser's back, a resize) or a
// frame is no longer still. The call does not return: it unwinds to the browser, keeping only main's own
// stack frame, so `frame` must own (or find in main's frame) everything it uses.
[[noreturn]] void RunInBrowser(std::function<BrowserFrame()> frame);

} // namespace engine::web
