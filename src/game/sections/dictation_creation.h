#pragma once

#include "engine/math/vector2.h"
#include "game/game_ui.h"

#include <optional>
#include <string>
#include <vector>

// The editor of page 9, where the player draws a closed picture move by move, and its sending.
class GameManager::GameUI::DictationCreation {
  public:
    static constexpr int widthBorder = 10;
    static constexpr int heightBorder = 10;
    static constexpr int maxCount = 500;

    explicit DictationCreation(GameUI& ui) : ui(ui) {}

    std::vector<engine::Vector2> PointList;
    std::optional<std::string> instruction;
    std::optional<std::string> optimizedInstruction;
    int x = 0, y = 0, xP = 0, yP = 0;
    int count = 0;
    bool isStartPoint = true;

    void StartCreateMode();
    void CheckShowWarning();
    void ResetCreateMode();

    // A count of cells as one count digit: 0..9, then 'A' for 10 up to 'Z' for 35.
    static std::string IntToStrIntExtend(int i);
    // Where a marker of grid point (x, y) sits in the editor's grid.
    static engine::Vector2 MarkerPosition(int x, int y);

  private:
    GameUI& ui;
};
