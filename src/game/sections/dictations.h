#pragma once

#include "game/game_ui.h"

#include <string>
#include <vector>

// The built-in catalogue: one entry per dictation, by catalogue index, with its completion state.
class GameManager::GameUI::Dictations {
  public:
    struct DictationInfo {
        DictationInfo(const GameUI& ui, int _ID, std::string _instructions);

        int state = 0;
        std::string name;
        std::string author;
        std::string instructions;
    };

    explicit Dictations(GameUI& ui) : ui(ui) {}

    int dictationsCount = 0;
    std::vector<DictationInfo> dictation;

    void Load();
    void LoadNames();
    const std::string& GetInstructions(int ID) const { return dictation.at(ID).instructions; }
    std::string GetParameters(int ID) const;
    const std::string& GetName(int ID) const { return dictation.at(ID).name; }
    const std::string& GetAuthor(int ID) const { return dictation.at(ID).author; }
    void SetState(int ID, int state) { dictation.at(ID).state = state; }
    int GetState(int ID) const { return dictation.at(ID).state; }
    std::string GetAllStates() const;
    void StatesLoad();
    void RemoveStates();

    // The state after a right report: bit 0 records the board (mode 1), bit 1 the puzzle (mode 2).
    static int CompletedState(int state, int mode);

  private:
    GameUI& ui;
};
