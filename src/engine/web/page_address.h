#pragma once

#include <optional>
#include <string>

namespace engine::web {

// The fragment of the page's address ("#d=..." for a shared picture), empty when there is none.
std::string PageFragment();
// Starts listening for changes of the fragment: a shared link opened in the tab that runs the game.
void WatchPageFragment();
// The new fragment when it changed since the last call; none otherwise.
std::optional<std::string> TakeChangedFragment();

} // namespace engine::web
