#pragma once

#include "game/services/app_shell.h"

#include <functional>
#include <string>

// The desktop around the game: web pages open in the player's browser through the desktop's opener, and
// quitting ends the frame loop.
class DesktopShell final : public IAppShell {
  public:
    static constexpr std::string_view DefaultOpener = "xdg-open";

    // `opener` is the program that takes the address as its one argument.
    explicit DesktopShell(std::function<void()> quit, std::string opener = std::string(DefaultOpener))
        : quit(std::move(quit)), opener(std::move(opener)) {}

    // Starts the opener and returns at once: a browser that stays in the foreground never holds the game.
    void OpenUrl(std::string_view address) override;
    void Quit() override { quit(); }

  private:
    std::function<void()> quit;
    std::string opener;
};
