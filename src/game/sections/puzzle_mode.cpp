#include "engine/base/log.h"
#include "engine/services/world_random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/direction.h"
#include "game/game_ui.h"
#include "game/scene_names.h"
#include "game/sections/color_theme.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"

#include <vector>

namespace {

using GO = GameManager::GameUI::GO;

// A whole number from `low` to `high`, both included, from the world's dice.
int RandomFromTo(int low, int high) {
    return engine::WorldRandom().Range(low, high + 1);
}

// A block of the display shows a count and an arrow on its colour.
void ShowBlock(const engine::GameObject& block, const std::string& count, const std::string* arrow,
               engine::Color color) {
    block.GetComponent<engine::Image>()->SetColor(color);
    block.GetComponentInChildren<engine::Text>(true)->SetText(count);
    engine::GameObject& arrowObject = GO::Child(block, SceneName::Arrow);
    arrowObject.SetActive(arrow != nullptr);
    if (arrow) arrowObject.GetComponent<engine::Image>()->SetSprite(*arrow);
}

} // namespace

void GameManager::GameUI::GameState::PuzzleMode::Load() {
    // The block colours are the theme table's even rows, in the order of the colour words of the text tables.
    const std::vector<engine::Color> theme = ColorTheme::ThemeTable();
    for (size_t k = 0; k < color.size(); ++k) color[k] = theme.at(2 * k);
}

void GameManager::GameUI::GameState::PuzzleMode::ChangeText() {
    int c = RandomFromTo(0, 7);
    while (c == previousColor) c = RandomFromTo(0, 7);
    previousColor = c;
    // A table short of colour words was logged when it loaded; its missing words show as nothing.
    const std::vector<std::string>& words = ui.Get<Localization>().colorText;
    ui.Get<GO>().puzzleString->SetText(c < static_cast<int>(words.size()) ? words[c] : std::string());
}

void GameManager::GameUI::GameState::PuzzleMode::ChangeInstructions(int index) {
    wrongColorLastIndex = 0;
    wrongColors = {-1, -1};
    GO& go = ui.Get<GO>();
    const GameState& state = ui.Get<GameState>();
    const char count = state.arrayNumbers->at(index);
    const std::optional<size_t> direction = DirectionIndex(state.arrayArrow->at(index));
    // Block 2 never shows the true move.
    const int t = RandomFromTo(0, 1);
    const engine::GameObject& blocks = GO::Child(*go.puzzlePanel, SceneName::ColorBlocks);
    for (int b = 0; b < 3; ++b) {
        const engine::GameObject& block = GO::Child(blocks, std::to_string(b));
        if (b == t) {
            ShowBlock(block, CharToIntStrExtend(count), direction ? &go.Sprites.arrow[*direction] : nullptr,
                      color[previousColor]);
            continue;
        }
        const int c = CharToIntExtend(count);
        int d = RandomFromTo(-3, 2);
        while (d == 0 || c - d < 1) d = RandomFromTo(-3, 2);
        int r = RandomFromTo(0, 7);
        while (r == previousColor || r == wrongColors[0] || r == wrongColors[1]) r = RandomFromTo(0, 7);
        wrongColors[wrongColorLastIndex] = r;
        ++wrongColorLastIndex;
        ShowBlock(block, std::to_string(c - d), &go.Sprites.arrow[RandomFromTo(0, 7)], color[r]);
    }
    go.puzzleString->SetColor(color[wrongColors[RandomFromTo(0, 1)]]);
    go.puzzleSlider->SetValue(go.puzzleSlider->Value() + 1);
}

void GameManager::GameUI::GameState::PuzzleMode::ClearMode() {
    previousColor = -1;
}

void GameManager::GameUI::GameState::StartPuzzleMode() {
    GameManager& manager = ui.Manager();
    mode = 2;
    manager.puzzleMode = true;
    // A puzzle left in the middle of a step does not shorten the first step of the next.
    manager.timer = 0;
    GO& go = ui.Get<GO>();
    GO::Child(*go.instructionPanel, SceneName::StartB).SetActive(false);
    go.puzzlePanel->SetActive(true);
    go.puzzleModeButtons->SetActive(true);
    go.resetButton->SetActive(true);
    const Dictations& dictations = ui.Get<Dictations>();
    go.textBlock->SetText(ui.Get<Localization>().InformationBlock(dictations.GetParameters(activeDictation)));
    const std::string& s = dictations.GetInstructions(activeDictation);
    arrayNumbers.emplace();
    arrayArrow.emplace();
    // A count left without its direction at the end is no move.
    for (size_t p = 4; p + 1 < s.size(); p += 2) {
        arrayNumbers->push_back(s[p]);
        arrayArrow->push_back(s[p + 1]);
    }
    go.puzzleSlider->SetMaxValue(static_cast<float>(arrayNumbers->size()));
    if (arrayNumbers->empty()) {
        engine::Log::Warning("[Game] dictation {} has no moves to play", activeDictation);
        EndPuzzleMode();
        return;
    }
    PuzzleStep();
}

void GameManager::GameUI::GameState::PuzzleStep() {
    GameManager& manager = ui.Manager();
    const int k = CharToIntExtend(arrayNumbers->at(cycleStep));
    manager.nextTime = k * manager.puzzleModeDifficulty + 20;
    if (k > 9) manager.nextTime += 10;
    Puzzle.ChangeText();
    Puzzle.ChangeInstructions(cycleStep);
    ++cycleStep;
    if (cycleStep == static_cast<int>(arrayNumbers->size())) manager.puzzleModeDoStep = true;
}

void GameManager::GameUI::GameState::EndPuzzleMode() {
    GameManager& manager = ui.Manager();
    manager.puzzleMode = false;
    manager.puzzleModeDoStep = false;
    arrayArrow.reset();
    arrayNumbers.reset();
    cycleStep = 0;
    GO& go = ui.Get<GO>();
    go.puzzleSlider->SetValue(0);
    GO::Child(*go.instructionPanel, SceneName::Button).SetActive(true);
    go.resetButton->SetActive(false);
    Puzzle.ClearMode();
}

void GameManager::GameUI::GameState::ResetPuzzleMode() {
    EndPuzzleMode();
    Open(activeDictation, false);
}
