#pragma once

#include "game/game_ui.h"

// The rate prompt that follows some finished dictations, and the rewarded videos.
class GameManager::GameUI::Ads {
  public:
    explicit Ads(GameUI& ui) : ui(ui) {}

    int check = 0;
    bool showRatePage = true;

    void Load();

  private:
    GameUI& ui;
};
