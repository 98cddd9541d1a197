#pragma once

#include "game/game_ui.h"

#include <optional>
#include <string>
#include <vector>

// The built-in catalogue: one entry per dictation, by catalogue index, with its completion state.
class GameManager::GameUI::Dictations {
  public:
    struct DictationInfo {
        DictationInfo(const GameUI& ui, int _ID, std::string _instructions);
        DictationInfo(std::string name, std::string author, std::string instructions)
            : name(std::move(name)), author(std::move(author)), instructions(std::move(instructions)) {}

        int state = 0;
        std::string name;
        std::string author;
        std::string instructions;
    };

    explicit Dictations(GameUI& ui) : ui(ui) {}

    // The ID of a picture opened from a share code: not a place in the catalogue, so no list entry, no
    // digit of "State" and no reset reaches it; its marks are kept by its code.
    static constexpr int SharedID = -1;

    int dictationsCount = 0;
    std::vector<DictationInfo> dictation;
    std::optional<DictationInfo> shared;

    void Load();
    void LoadNames();
    const std::string& GetInstructions(int ID) const { return Entry(ID).instructions; }
    std::string GetParameters(int ID) const;
    const std::string& GetName(int ID) const { return Entry(ID).name; }
    const std::string& GetAuthor(int ID) const { return Entry(ID).author; }
    void SetState(int ID, int state) { Entry(ID).state = state; }
    int GetState(int ID) const { return Entry(ID).state; }
    std::string GetAllStates() const;
    void StatesLoad();
    void RemoveStates();

    // The state after a right report: bit 0 records the board (mode 1), bit 1 the puzzle (mode 2).
    static int CompletedState(int state, int mode);

  private:
    DictationInfo& Entry(int ID) { return ID == SharedID ? shared.value() : dictation.at(ID); }
    const DictationInfo& Entry(int ID) const { return ID == SharedID ? shared.value() : dictation.at(ID); }

    GameUI& ui;
};
