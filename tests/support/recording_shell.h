#pragma once

#include "game/services/app_shell.h"

#include <string>
#include <vector>

// The program around the game screen, as tests see it: what was opened in the browser and how often the
// game asked to quit.
class RecordingShell final : public IAppShell {
  public:
    void OpenUrl(std::string_view address) override { Opened.emplace_back(address); }
    void Quit() override { ++QuitRequests; }

    std::vector<std::string> Opened;
    int QuitRequests = 0;
};
