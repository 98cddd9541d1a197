#include "game/shots/shot_list.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game_ui.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using GameUI = GameManager::GameUI;

void ShowPage(GameManager& game, int page) {
    game.UI().Get<GameUI::Menu>().ChangePage(page);
}

void ShowOverlay(GameManager& game, int page) {
    game.UI().Get<GameUI::Menu>().ShowOrHidePage(page, true);
}

engine::Text& LabelIn(const engine::GameObject& parent, std::string_view child) {
    return *GameUI::GO::Child(parent, child).GetComponentInChildren<engine::Text>(true);
}

engine::Image& ArrowIn(const engine::GameObject& parent) {
    return *GameUI::GO::Child(parent, "Arrow").GetComponent<engine::Image>();
}

const std::string& ArrowOf(const GameUI::GO& go, char direction) {
    return go.Sprites.arrow.at(static_cast<size_t>(std::clamp(direction - '1', 0, 7)));
}

// Page 2 as the first dictation opens on it from the list: the information line, and the first row of
// moves on the board, or the puzzle a few moves in.
void StageDictation(GameManager& game, bool board) {
    GameUI& ui = game.UI();
    GameUI::GO& go = ui.Get<GameUI::GO>();
    const GameUI::Dictations& dictations = ui.Get<GameUI::Dictations>();
    ShowPage(game, 1);
    ShowPage(game, 2);
    go.textBlock->SetText(ui.Get<GameUI::Localization>().InformationBlock(dictations.GetParameters(0)));
    engine::GameObject& panel = *go.instructionPanel;
    go.instructionLine->SetActive(board);
    go.puzzlePanel->SetActive(!board);
    go.puzzleModeButtons->SetActive(!board);
    go.resetButton->SetActive(!board);
    GameUI::GO::Child(panel, "Button").SetActive(board);
    GameUI::GO::Child(panel, "BString").SetActive(!board);
    engine::RectTransform::Of(panel).SetSizeDelta({0, board ? 58.0f + 210 : 500.0f});
    const std::string& moves = dictations.GetInstructions(0);
    if (board) {
        const engine::GameObject& row = GameUI::GO::Child(*go.instructionLine, "0");
        const char* cells[] = {"A", "B", "C"};
        for (size_t m = 0; m < 3 && 5 + 2 * m < moves.size(); ++m) {
            const engine::GameObject& cell = GameUI::GO::Child(row, cells[m]);
            LabelIn(cell, "Text").SetText(GameUI::GameState::CharToIntStrExtend(moves[4 + 2 * m]));
            ArrowIn(cell).SetSprite(ArrowOf(go, moves[5 + 2 * m]));
        }
        return;
    }
    // The word names blue; the true block is the first, the word itself is painted like the third.
    const GameUI::GameState::PuzzleMode& puzzle = ui.Get<GameUI::GameState>().Puzzle;
    constexpr int named = 4;
    constexpr std::array<int, 3> blockColors{named, 1, 5};
    go.puzzleString->SetText(ui.Get<GameUI::Localization>().colorText.at(named));
    go.puzzleString->SetColor(puzzle.color[blockColors[2]]);
    const int count = GameUI::GameState::CharToIntExtend(moves[4]);
    const std::array<int, 3> counts{count, count + 2, count + 1};
    const std::array<char, 3> directions{moves[5], '7', '2'};
    const engine::GameObject& blocks = GameUI::GO::Child(*go.puzzlePanel, "ColorBlocks");
    for (size_t b = 0; b < blockColors.size(); ++b) {
        const engine::GameObject& block = GameUI::GO::Child(blocks, std::to_string(b));
        block.GetComponent<engine::Image>()->SetColor(puzzle.color[blockColors[b]]);
        LabelIn(block, "Text").SetText(std::to_string(counts[b]));
        ArrowIn(block).SetSprite(ArrowOf(go, directions[b]));
    }
    go.puzzleSlider->SetMaxValue(static_cast<float>((moves.size() - 4) / 2));
    go.puzzleSlider->SetValue(3);
}

// The editor as a player leaves it: opened from the main page, the start point walked and confirmed, then
// the moves drawn, all by the actions of the pad's buttons.
void Draw(GameManager& game, std::string_view placing, std::string_view moves) {
    game.ChangeMenu(7);
    for (char side : placing) game.AddSide(side - '0');
    game.UndoOrDoneInstruction();
    for (char side : moves) game.AddSide(side - '0');
}

// A house: walls, a roof, and the base drawn up to `baseCells` of its eight cells.
void DrawHouse(GameManager& game, int baseCells) {
    Draw(game,
         "77775555"
         "55",
         "111111"
         "2222"
         "4444"
         "555555" +
             std::string(static_cast<size_t>(baseCells), '7'));
}

void ShowResetConfirmation(GameManager& game) {
    ShowPage(game, 5);
    engine::GameObject& holder = *game.UI().Get<GameUI::GO>().checkRemove->GetGameObject().Parent();
    GameUI::GO::Child(holder, "Confirm").SetActive(true);
}

} // namespace

void ShotSetup::PrepareStore(engine::IPreferenceStore& prefs, std::string_view language) const {
    prefs.DeleteAll();
    if (!FirstLaunch) {
        prefs.SetInt("FirstLaunch", 1);
        prefs.SetString("CountryIndex", std::string(language));
    }
    if (PrivacyAccepted) prefs.SetInt("FirstPrivacyPolicy", 1);
}

std::vector<ShotSetup> ShotList() {
    auto page = [](int number) { return [number](GameManager& game) { ShowPage(game, number); }; };
    auto overlay = [](int under, int number) {
        return [under, number](GameManager& game) {
            ShowPage(game, under);
            ShowOverlay(game, number);
        };
    };
    return {
        {"main", false, true, page(0)},
        {"list", false, true, page(1)},
        {"list-last-page", false, true,
         [](GameManager& game) {
             ShowPage(game, 1);
             GameUI::Menu& menu = game.UI().Get<GameUI::Menu>();
             while (menu.activeDictationPage < menu.dictationPages) menu.TryChangePage(true);
         }},
        {"board", false, true, [](GameManager& game) { StageDictation(game, true); }},
        {"puzzle", false, true, [](GameManager& game) { StageDictation(game, false); }},
        {"how-to-play", false, true, page(3)},
        {"colour-themes", false, true, page(4)},
        {"settings", false, true, page(5)},
        {"settings-reset", false, true, ShowResetConfirmation},
        {"preview", false, true,
         [](GameManager& game) {
             StageDictation(game, true);
             ShowPage(game, 6);
         }},
        {"editor", false, true, page(9)},
        {"editor-drawing", false, true, [](GameManager& game) { DrawHouse(game, 3); }},
        {"editor-closed", false, true, [](GameManager& game) { DrawHouse(game, 8); }},
        {"about", false, true, page(13)},
        {"privacy-policy", false, true,
         [](GameManager& game) {
             ShowPage(game, 5);
             ShowPage(game, 14);
         }},
        {"rate-prompt", false, true, overlay(0, 7)},
        {"quit", false, true, overlay(0, 8)},
        {"leave-editor", false, true,
         [](GameManager& game) {
             DrawHouse(game, 3);
             game.ChangeMenu(10);
         }},
        {"send-dialog", false, true,
         [](GameManager& game) {
             DrawHouse(game, 8);
             game.DoneInstructions();
         }},
        {"empty-field", false, true,
         [](GameManager& game) {
             DrawHouse(game, 8);
             game.DoneInstructions();
             game.GoBackOrSend(false);
         }},
        {"video-offer", false, true, overlay(0, 15)},
        {"first-launch", true, false, {}},
        {"privacy-notice", false, false, {}},
    };
}
