#pragma once

#include "game/game_ui.h"
#include "support/game_fixtures.h"
#include "support/game_screen_harness.h"

#include <gtest/gtest.h>
#include <string>

// The game screen over a catalogue of 20 dictations, with the text tables "00" ("ru ...") and "01"
// ("en ..."), so every text on the screen tells which table and which entry it came from.
class GameScreenTest : public ::testing::Test {
  protected:
    static constexpr int Entries = 20;

    GameScreenTest() {
        game.Resources().Set("Dictations", GameFixtures::Catalogue(Entries));
        game.Resources().Set("00", GameFixtures::TextTable("ru", Entries));
        game.Resources().Set("01", GameFixtures::TextTable("en", Entries));
    }

    // A start after an earlier one in which the language was chosen and the notice accepted.
    void LaunchAgainIn(const std::string& language) {
        game.Prefs().SetInt("FirstLaunch", 1);
        game.Prefs().SetInt(GameManager::LanguageChosenKey, 1);
        game.Prefs().SetString("CountryIndex", language);
        game.Prefs().SetInt("FirstPrivacyPolicy", 1);
        game.Launch();
    }

    GameManager::GameUI& UI() { return game.Game().UI(); }

    GameScreenHarness game;
};
