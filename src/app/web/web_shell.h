#pragma once

#include "game/services/app_shell.h"

// The browser tab around the game: web pages open in a new tab, and quitting goes back to the page the player
// came from.
class WebShell final : public IAppShell {
  public:
    explicit WebShell(std::function<void()>) {}

    void OpenUrl(std::string_view address) override;
    void Quit() override;
};
