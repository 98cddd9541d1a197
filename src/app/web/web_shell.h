#pragma once

#include "game/services/app_shell.h"

// The browser tab around the game: web pages open in a new tab, and there is nothing to quit to (a tab is
// closed by the player, so the quit question offers no "quit" here).
class WebShell final : public IAppShell {
  public:
    explicit WebShell(std::function<void()>) {}

    void OpenUrl(std::string_view address) override;
    void Quit() override;
};
