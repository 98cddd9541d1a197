#pragma once

#include <functional>
#include <optional>

namespace engine::web {

// What one frame tells the loop: whether to go on, and whether the game may sleep (it has been still a
// while: nothing drawn, nothing moving, no finger down) and for how long: the seconds until something
// falls due, infinity when only the player can bring work.
struct BrowserFrame {
    bool KeepGoing = true;
    std::optional<double> SleepSeconds;
};

// Hands the frames to the browser: `frame` runs once per animation frame until it says to stop. While the
// game may sleep the loop asks for no animation frames and runs one frame when the sleep it was given
// ends, until the player does anything (touch, keys, text, the browser's back, a resize) or a frame is no
// longer still. The call does not return: it unwinds to the browser, keeping only main's own
// stack frame, so `frame` must own (or find in main's frame) everything it uses.
[[noreturn]] void RunInBrowser(std::function<BrowserFrame()> frame);

} // namespace engine::web
