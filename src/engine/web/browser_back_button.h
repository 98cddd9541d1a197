#pragma once

#include "engine/input/input.h"

namespace engine::web {

// The browser's back button (or a phone's back gesture) as the game's back key. The page keeps one history
// entry of its own above the game's (web/page/history.js); going back from it reaches here, and the entry
// is put back, so the browser leaves the game only when the game asks it to (LeaveGame).
class BrowserBackButton {
  public:
    explicit BrowserBackButton(Input& input);
    ~BrowserBackButton();
    BrowserBackButton(const BrowserBackButton&) = delete;
    BrowserBackButton& operator=(const BrowserBackButton&) = delete;

    // From the page: the player went back.
    static void Pressed();
    // Goes back past the game's own history entries, to the page the player came from.
    static void LeaveGame();

  private:
    Input& input;
};

} // namespace engine::web
