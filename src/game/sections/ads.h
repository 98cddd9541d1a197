#pragma once

#include "game/game_ui.h"

// The rate prompt that follows some finished dictations, and the rewarded videos.
class GameManager::GameUI::Ads {
  public:
    explicit Ads(GameUI& ui) : ui(ui) {}

    int check = 0;
    bool showRatePage = true;

    void Load();
    // After each report on page 2: the rate page on the fourth report of a run, if it may still be
    // offered, an interstitial otherwise.
    void CheckForRate();

  private:
    GameUI& ui;
};
