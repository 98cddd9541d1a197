#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "game/game_ui.h"
#include "support/game_fixtures.h"
#include "support/game_screen_harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The game over a small catalogue of chosen instruction strings, with English text tables, played from the
// list as a player plays it.
class PlayTest : public ::testing::Test {
  protected:
    static constexpr std::string_view Panel = "Page_2/Scroll/Viewport/InstructionsPanel";
    static constexpr std::string_view CheckArea = "Page_2/Scroll/Viewport/InstructionsPanel/Button";
    static constexpr std::string_view ContinueAfterPraise = "Praise/Panel/Image/Continue";

    // A later start (language chosen, notice accepted) over one dictation per instruction string.
    void LaunchWith(const std::vector<std::string>& instructions) {
        std::vector<std::pair<std::string, std::string>> records;
        for (size_t i = 0; i < instructions.size(); ++i)
            records.emplace_back(fmt::format("Author {}", i), instructions[i]);
        const int count = static_cast<int>(instructions.size());
        game.Resources().Set("Dictations", GameFixtures::CatalogueOf(records));
        game.Resources().Set("00", GameFixtures::TextTable("ru", count));
        game.Resources().Set("01", GameFixtures::TextTable("en", count));
        game.Prefs().SetInt("FirstLaunch", 1);
        game.Prefs().SetInt(GameManager::LanguageChosenKey, 1);
        game.Prefs().SetString("CountryIndex", "01");
        game.Prefs().SetInt("FirstPrivacyPolicy", 1);
        game.Launch();
    }

    static std::string In(std::string_view root, std::string_view path) {
        return fmt::format("{}/{}", root, path);
    }
    static std::string Row(int r) { return fmt::format("{}/InstructionLine/{}", Panel, r); }

    // From the main page or the list to the entry's board ("B_S") or puzzle start panel ("B_D").
    void Open(int slot, std::string_view button) {
        if (game.ActivePage() == 0) game.Tap("Page_0/Dictations");
        game.Tap(fmt::format("Page_1/DictationsList/{}/{}", slot, button));
        // The start panel slides in from above.
        game.StepFrames(30);
    }
    void OpenBoard(int slot) { Open(slot, "B_S"); }
    void OpenPuzzle(int slot) { Open(slot, "B_D"); }

    // Reports the picture and closes the interstitial that may follow, as a player does.
    // The report, then Continue at the moment of praise (or the kind word) that follows it.
    void ReportPicture(bool right) {
        game.Tap(In(CheckArea, right ? "Button" : "Wrong"));
        game.Tap(ContinueAfterPraise);
        game.StepFrames(5);
        if (game.IsShown("TestAd")) game.Tap("TestAd/SafeArea/Close");
    }

    void StartPuzzle() { game.Tap(In(Panel, "StartB")); }

    // Lets game time pass a tick at a time until the check controls come after the last move.
    void PlayPuzzleToTheEnd() {
        for (int tick = 0; tick < 10'000 && !game.IsShown(CheckArea); ++tick) game.Step(0.1);
        ASSERT_TRUE(game.IsShown(CheckArea)) << "the puzzle did not end";
    }

    engine::RectTransform& Rect(std::string_view path) { return engine::RectTransform::Of(game.Get(path)); }

    GameManager::GameUI& UI() { return game.Game().UI(); }

    GameScreenHarness game;
};
