#pragma once

#include "engine/math/color.h"
#include "game/game_ui.h"

#include <vector>

class ColorButton;

// The 24 theme colours: the swatches of the colour panel, the applied theme and the completion marks of
// the list entries.
class GameManager::GameUI::ColorTheme {
  public:
    // The first launch's theme, and the grey of a mode not yet completed.
    static constexpr int firstLaunchColor = 2;
    static constexpr int notCompletedColor = 24;

    explicit ColorTheme(GameUI& ui) : ui(ui) {}

    int activeColor = 2;
    std::vector<engine::Color> color;
    std::vector<ColorButton*> colorButtons;

    void PreLoad();
    void Load();
    void ChangeColor(int colorIndex);
    engine::Color GetColor(int colorIndex) const { return color.at(colorIndex); }
    engine::Color GetActiveColor() const { return color.at(activeColor); }
    void ReloadStatesColor(int index);
    void ResetAllStatesIamges(int index);

    // The theme table, entry 24 the grey without a swatch.
    static std::vector<engine::Color> ThemeTable();

  private:
    GameUI& ui;
};
