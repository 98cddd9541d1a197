#pragma once

#include "game/game_ui.h"

// The click sound of the screen's buttons and its mute switch.
class GameManager::GameUI::Audio {
  public:
    explicit Audio(GameUI& ui) : ui(ui) {}

    bool isMuted = false;

    void Play();
    void ToggleMute();

  private:
    GameUI& ui;
};
