#include "engine/base/log.h"
#include "engine/math/colour_difference.h"
#include "engine/math/contrast.h"
#include "engine/services/world_random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/colour_help.h"
#include "game/content/direction.h"
#include "game/game_ui.h"
#include "game/scene_names.h"
#include "game/screens/look.h"
#include "game/sections/color_theme.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"
#include "game/sections/voice.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using GO = GameManager::GameUI::GO;

// A whole number from `low` to `high`, both included, from the world's dice.
int RandomFromTo(int low, int high) {
    // Range leaves out its upper bound, so reaching 1 in RandomFromTo(0, 1) takes Range(0, 2).
    return engine::WorldRandom().Range(low, high + 1);
}

constexpr std::array visions{engine::ColourVision::Normal, engine::ColourVision::Protan,
                             engine::ColourVision::Deutan};

// The dark of the game's text and the white of its cards, between which a block or a chip chooses.
constexpr engine::Color ink = Look::Ink;
constexpr engine::Color white = Look::Card;

// A block of the display shows a count and an arrow on its colour, in ink or white, whichever reads there.
void ShowBlock(const engine::GameObject& block, const std::string& count, const std::string* arrow,
               engine::Color color) {
    const engine::Color mark = engine::BetterOn(color, ink, white);
    block.GetComponent<engine::Image>()->SetColor(color);
    engine::Text& label = *block.GetComponentInChildren<engine::Text>(true);
    label.SetText(count);
    label.SetColor(mark);
    engine::GameObject& arrowObject = GO::Child(block, SceneName::Arrow);
    arrowObject.SetActive(arrow != nullptr);
    auto& arrowImage = *arrowObject.GetComponent<engine::Image>();
    arrowImage.SetColor(mark);
    if (arrow) arrowImage.SetSprite(*arrow);
}

// Under colour help a block shows the shape of its colour in the corner, in the ink of its count.
void ShowShape(const engine::GameObject& block, bool help, int colour) {
    engine::GameObject& shape = GO::Child(block, SceneName::Shape);
    shape.SetActive(help);
    if (!help) return;
    auto& image = *shape.GetComponent<engine::Image>();
    image.SetSprite(ColourShapeSprite(colour));
    image.SetColor(block.GetComponentInChildren<engine::Text>(true)->GetColor());
}

// The colour word keeps its colour, which is the game, on a chip of ink or white behind it that lets
// that colour read, a little wider than the word. Under colour help the shape of the colour the word
// names stands on the chip before the word.
void ShowWordColor(engine::Text& word, engine::Color color, int namedShape) {
    constexpr float chipPadding = 16;
    constexpr float shapeSize = 28;
    word.SetColor(color);
    const engine::GameObject& holder = *word.GetGameObject().Parent();
    engine::GameObject& chip = GO::Child(holder, SceneName::Chip);
    const engine::Color chipColor = engine::BetterOn(color, ink, white);
    chip.GetComponent<engine::Image>()->SetColor(chipColor);
    const float wordWidth = word.PreferredWidth();
    const float shapeRoom = namedShape >= 0 ? shapeSize + chipPadding / 2 : 0;
    auto& rect = engine::RectTransform::Of(chip);
    rect.SetSizeDelta({wordWidth + 2 * chipPadding + shapeRoom, rect.SizeDelta().y});
    rect.SetAnchoredPosition({-shapeRoom / 2, rect.AnchoredPosition().y});
    engine::GameObject& shape = GO::Child(holder, SceneName::Shape);
    shape.SetActive(namedShape >= 0);
    if (namedShape < 0) return;
    auto& image = *shape.GetComponent<engine::Image>();
    image.SetSprite(ColourShapeSprite(namedShape));
    // The shape reads on the chip as the word does, whatever colour the word is painted.
    image.SetColor(engine::BetterOn(chipColor, ink, white));
    auto& shapeRect = engine::RectTransform::Of(shape);
    shapeRect.SetAnchoredPosition(
        {-wordWidth / 2 - chipPadding / 2 - shapeSize / 2, shapeRect.AnchoredPosition().y});
}

} // namespace

void GameManager::GameUI::GameState::PuzzleMode::Load() {
    // The block colours are the theme table's even rows, in the order of the colour words of the text tables.
    const std::vector<engine::Color> theme = ColorTheme::ThemeTable();
    for (size_t k = 0; k < color.size(); ++k) color[k] = theme.at(2 * k);
    for (size_t t = 0; t < color.size(); ++t)
        for (size_t d = 0; d < color.size(); ++d)
            fairDecoy[t][d] =
                t != d && std::all_of(visions.begin(), visions.end(), [&](engine::ColourVision vision) {
                    return engine::DeltaE2000(engine::ToLab(engine::SeenWith(color[t], vision)),
                                              engine::ToLab(engine::SeenWith(color[d], vision))) >=
                           ColourHelpDecoyDistance;
                });
}

bool GameManager::GameUI::GameState::PuzzleMode::ColorHelp() const {
    return ui.Prefs().GetInt(std::string(ColourHelpKey)) == 1;
}

// Draws a colour other than the last one, so two steps in a row never share a word. From here on
// previousColor is the colour of the current step, and ChangeInstructions relies on it for the
// true block, so this has to run first.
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
    const bool help = ColorHelp();
    for (int b = 0; b < 3; ++b) {
        const engine::GameObject& block = GO::Child(blocks, std::to_string(b));
        if (b == t) {
            ShowBlock(block, CharToIntStrExtend(count), direction ? &go.Sprites.arrow[*direction] : nullptr,
                      color[previousColor]);
            ShowShape(block, help, previousColor);
            continue;
        }
        const int c = CharToIntExtend(count);
        int d = RandomFromTo(-3, 2);
        while (d == 0 || c - d < 1) d = RandomFromTo(-3, 2);
        int r = RandomFromTo(0, 7);
        while (r == previousColor || r == wrongColors[0] || r == wrongColors[1] ||
               (help && !fairDecoy[previousColor][r]))
            r = RandomFromTo(0, 7);
        wrongColors[wrongColorLastIndex] = r;
        ++wrongColorLastIndex;
        ShowBlock(block, std::to_string(c - d), &go.Sprites.arrow[RandomFromTo(0, 7)], color[r]);
        ShowShape(block, help, r);
    }
    ShowWordColor(*go.puzzleString, color[wrongColors[RandomFromTo(0, 1)]], help ? previousColor : -1);
    go.puzzleSlider->SetValue(go.puzzleSlider->Value() + 1);
}

void GameManager::GameUI::GameState::PuzzleMode::ClearMode() {
    // No draw equals -1, so the first word of the next puzzle can be any of the eight.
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
    ui.Get<Voice>().PuzzleStarted();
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
    ui.Get<Voice>().SayPuzzleMove(arrayNumbers->at(cycleStep), arrayArrow->at(cycleStep));
    ++cycleStep;
    if (cycleStep == static_cast<int>(arrayNumbers->size())) manager.puzzleModeDoStep = true;
}

// Returns the step counter, the slider and the last colour to their starting values, which
// StartPuzzleMode relies on without setting them itself. activeDictation is kept, so
// ResetPuzzleMode can start the same one again.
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
