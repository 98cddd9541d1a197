#pragma once

#include "game/game_ui.h"

// The click sound of the screen's buttons and its mute switch. The mute state is kept under "isMuted", so
// a player who muted the game finds it muted at the next start.
class GameManager::GameUI::Audio {
  public:
    explicit Audio(GameUI& ui) : ui(ui) {}

    bool isMuted = false;

    void Play();
    void ToggleMute();
    // Reads the stored mute state (an absent one is stored as unmuted) and shows it on the check box.
    void Load();

  private:
    void ShowMuteState();

    GameUI& ui;
};
