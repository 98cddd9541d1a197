#pragma once

#include "game/services/app_shell.h"

#include <filesystem>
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
    // Opens a file the game wrote (a worksheet) in the desktop's viewer for it.
    void OpenFile(const std::filesystem::path& file);
    void Quit() override { quit(); }

  private:
    // Starts the opener with `argument` alone, never through a shell; false when it cannot start.
    bool Launch(const std::string& argument) const;

    std::function<void()> quit;
    std::string opener;
};
