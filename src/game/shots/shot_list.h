#pragma once

#include "engine/net/i_web_form.h"
#include "engine/services/i_preference_store.h"
#include "game/game_manager.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ShotPlayer;

// One picture of the game screen: what the store holds when the screen starts, and what the player did
// after the start to reach the page or overlay.
struct ShotSetup {
    std::string Name;
    // A first start shows the language page; otherwise it is a later start in the given language.
    bool FirstLaunch = false;
    bool PrivacyAccepted = true;
    std::function<void(GameManager&)> Arrange;
    // What the player tapped and waited for after the start, for pictures that need play to reach.
    std::function<void(ShotPlayer&)> Play = {};
    // What the player does after the picture, where it outlasts the screen (closing a full-screen ad).
    std::function<void(ShotPlayer&)> Leave = {};
    // Rewarded colour videos credited in earlier runs.
    int ColourVideosWatched = 0;
    // How the web form answers a picture the shot sends: kept for want of an address, as the shipped
    // settings have it.
    engine::PostStatus SendAnswer = engine::PostStatus::WaitsForAddress;

    void PrepareStore(engine::IPreferenceStore& prefs, std::string_view language) const;
};

// The house the editor's pictures draw: the moves that walk the start point into place, then the drawing,
// walls and roof, with its base drawn up to `baseCells` of its eight cells.
struct HouseMoves {
    std::string Placing;
    std::string Moves;
};
HouseMoves House(int baseCells);

// The names the house is sent with.
constexpr std::string_view SentHouseName = "House";
constexpr std::string_view SentHouseAuthor = "Ann";

// Every page and every overlay of the game screen.
std::vector<ShotSetup> ShotList();
