#pragma once

#include "game/services/app_shell.h"

#include <functional>

// The desktop around the game: web pages open in the player's browser through the desktop's opener, and
// quitting ends the frame loop.
class DesktopShell final : public IAppShell {
  public:
    explicit DesktopShell(std::function<void()> quit) : quit(std::move(quit)) {}

    void OpenUrl(std::string_view address) override;
    void Quit() override { quit(); }

  private:
    std::function<void()> quit;
};
