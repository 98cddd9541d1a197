#pragma once

#include <functional>

namespace engine::web {

// Hands the frames to the browser: `frame` runs once per animation frame until it returns false. The call
// does not return: it unwinds to the browser, keeping only main's own stack frame, so `frame` must own
// (or find in main's frame) everything it uses.
[[noreturn]] void RunInBrowser(std::function<bool()> frame);

} // namespace engine::web
