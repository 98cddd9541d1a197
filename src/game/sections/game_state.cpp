#include "game/sections/game_state.h"

#include "game/sections/color_theme.h"
#include "game/sections/dictations.h"
#include "game/sections/go.h"
#include "game/sections/menu.h"

namespace {

// The block colours, in the order of the colour words of the text tables.
constexpr std::array<std::array<int, 3>, 8> puzzlePalette{{{26, 188, 156},
                                                           {241, 196, 15},
                                                           {46, 204, 113},
                                                           {230, 126, 34},
                                                           {52, 152, 219},
                                                           {231, 76, 60},
                                                           {155, 89, 182},
                                                           {52, 73, 94}}};

} // namespace

void GameManager::GameUI::GameState::PuzzleMode::Load() {
    for (size_t k = 0; k < puzzlePalette.size(); ++k)
        color[k] = {static_cast<float>(puzzlePalette[k][0]) / 255.0f,
                    static_cast<float>(puzzlePalette[k][1]) / 255.0f,
                    static_cast<float>(puzzlePalette[k][2]) / 255.0f, 1};
}

void GameManager::GameUI::GameState::Load() {
    Puzzle.Load();
}

void GameManager::GameUI::GameState::PreStart(int, bool) {
    // Building the board and the puzzle's start panel comes with the board; the list's buttons are wired.
}

void GameManager::GameUI::GameState::CheckDestroy() {
    // Taking down built rows and a running puzzle comes with the board and the puzzle; until then page 2
    // never leaves its authored state, so only the common reset is needed.
    engine::GameObject& panel = *ui.Get<GO>().instructionPanel;
    GO::Child(GO::Child(panel, "Button"), "Button").GetComponent<engine::Button>()->SetInteractable(true);
    GO::Child(panel, "StartB").SetActive(false);
    mode = 0;
    selectIndex = 0;
}

void GameManager::GameUI::GameState::UncheckAll() {
    ui.Prefs().SetInt("NoCompleted", 1);
    ui.Get<GO>().checkRemove->SetInteractable(false);
    ui.Get<Dictations>().RemoveStates();
    ui.Get<ColorTheme>().ReloadStatesColor(ui.Get<Menu>().activeDictationPage);
    SaveGame();
}

void GameManager::GameUI::GameState::SaveGame() {
    ui.Prefs().SetString("State", ui.Get<Dictations>().GetAllStates());
}

std::string GameManager::GameUI::GameState::CharToIntStrExtend(char digit) {
    const int code = static_cast<unsigned char>(digit);
    return std::to_string(code < 'A' ? code - '0' : code - 55);
}

int GameManager::GameUI::GameState::CharToIntExtend(char digit) {
    // Letters past 'D' read on in base 36, as every other reader of counts does.
    if (digit >= 'A' && digit <= 'Z') return digit - 'A' + 10;
    if (digit >= '0' && digit <= '9') return digit - '0';
    return 0;
}
