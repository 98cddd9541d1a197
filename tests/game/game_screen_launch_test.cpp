#include "support/game_fixtures.h"
#include "support/game_screen_harness.h"

#include <gtest/gtest.h>

namespace {

class GameScreenLaunch : public ::testing::Test {
  protected:
    GameScreenLaunch() {
        game.Resources().Set("Dictations", GameFixtures::Catalogue(20));
        game.Resources().Set("00", GameFixtures::TextTable("ru", 20));
        game.Resources().Set("01", GameFixtures::TextTable("en", 20));
    }

    GameScreenHarness game;
};

TEST_F(GameScreenLaunch, FirstLaunchShowsTheLanguagePageAndThePrivacyNotice) {
    game.Launch();
    EXPECT_TRUE(game.IsShown("FirstStartPage"));
    EXPECT_TRUE(game.IsShown("PrivacyPolicyPage"));
    EXPECT_EQ(game.Prefs().GetString("State"), std::string(20, '0'));
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
}

} // namespace
