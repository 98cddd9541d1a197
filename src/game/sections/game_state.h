#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "game/game_ui.h"

#include <array>
#include <optional>
#include <string>

// Page 2, where one dictation is played: on the instruction board or in the timed puzzle. It also owns
// the reset of every completion state.
class GameManager::GameUI::GameState {
  public:
    // The colours of the puzzle's blocks, one per colour word, and the colour choices of each step.
    class PuzzleMode {
      public:
        explicit PuzzleMode(GameUI& ui) : ui(ui) {}

        std::array<engine::Color, 8> color{};
        std::array<int, 2> wrongColors{-1, -1};
        int wrongColorLastIndex = 0;
        int previousColor = 0;
        // Under colour help: whether palette colour d may be a decoy of colour t (far apart for every eye).
        std::array<std::array<bool, 8>, 8> fairDecoy{};

        void Load();
        bool ColorHelp() const;
        void ChangeText();
        void ChangeInstructions(int index);
        void ClearMode();

      private:
        GameUI& ui;
    };

    explicit GameState(GameUI& ui) : Puzzle(ui), ui(ui) {}

    int mode = 0;
    int activeDictation = 0;
    int selectIndex = 0;
    std::optional<std::string> arrayArrow;
    std::optional<std::string> arrayNumbers;
    int cycleStep = 0;
    PuzzleMode Puzzle;

    void Load();
    int GetActiveDictation() const { return activeDictation; }
    void PreStart(int i, bool SandBox);
    // Opens page 2 for the dictation with this ID (a catalogue index, or Dictations::SharedID).
    void Open(int ID, bool SandBox);
    void SelectString(int i);
    void Check(bool isRight);
    void CheckDestroy();
    void UncheckAll();
    void SaveGame();

    // -- the timed puzzle
    void StartPuzzleMode();
    void PuzzleStep();
    void EndPuzzleMode();
    void ResetPuzzleMode();

    // A count digit, '0'..'9' then 'A'..'Z', as its value written in decimal.
    static std::string CharToIntStrExtend(char digit);
    // A count digit of the puzzle as a number.
    static int CharToIntExtend(char digit);

  private:
    void BuildBoard(const std::string& instructions);
    void ShowMove(engine::GameObject& row, std::string_view cell, const std::string& instructions,
                  int move) const;
    void DestroyRows();
    engine::GameObject& Row(int r) const;

    GameUI& ui;
};
