#pragma once

#include "game/game_ui.h"

// The rate prompt that follows some finished dictations, and the rewarded videos.
class GameManager::GameUI::Ads {
  public:
    // Every this many reports the rate page may be offered in place of an interstitial.
    static constexpr int reportsPerRatePage = 4;

    explicit Ads(GameUI& ui) : ui(ui) {}

    int check = 0;
    bool showRatePage = true;

    void Load();
    // Called after each report of a dictation: every fourth report of a run offers the rate page, once,
    // until the player has answered it; every other report asks for an interstitial.
    void CheckForRate();
    // A voluntary video that pays nothing.
    void ShowRewardAd();
    // A video whose payout credits one colour video.
    void ShowColorVideoAd();

  private:
    GameUI& ui;
};
