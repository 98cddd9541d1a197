#pragma once

#include "game/services/app_shell.h"

#include <functional>
#include <string>
#include <vector>

// The program around the game screen, as tests see it: what was opened in the browser and how often the
// game asked to quit.
class RecordingShell final : public IAppShell {
  public:
    void OpenUrl(std::string_view address) override {
        if (OnOpen) OnOpen();
        Opened.emplace_back(address);
    }
    void Quit() override { ++QuitRequests; }

    std::vector<std::string> Opened;
    // Runs as a page is opened, before it is recorded, for tests that look at the game at that moment.
    std::function<void()> OnOpen;
    int QuitRequests = 0;
};
