#pragma once

#include <string_view>

// What the game screen asks of the program around it. The program registers one with its world
// (world.Register<IAppShell>(shell)); tests register a recording one.
class IAppShell {
  public:
    virtual ~IAppShell() = default;

    // Opens an http(s) address in the player's browser.
    virtual void OpenUrl(std::string_view address) = 0;
    // Ends the program after the current frame.
    virtual void Quit() = 0;
};
