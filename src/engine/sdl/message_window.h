#pragma once

#include <string>

namespace engine {

// The system's small dialog with one OK button, for what the player must read when the program ends before
// any window of the game opens. Returns once it is closed; false where no display can show it.
bool ShowMessageWindow(const std::string& title, const std::string& text);

} // namespace engine
