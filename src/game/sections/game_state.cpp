#include "game/sections/game_state.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/direction.h"
#include "game/game_ui.h"
#include "game/page_codes.h"
#include "game/scene_names.h"
#include "game/sections/color_theme.h"
#include "game/sections/dictations.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"
#include "game/sections/printing.h"
#include "game/sections/sharing.h"
#include "game/sections/voice.h"

#include <algorithm>
#include <array>

namespace {

using GO = GameManager::GameUI::GO;

// The board's layout: rows 58 units high, 210 units of panel around them for the information line and the
// check controls.
constexpr float rowHeight = 58;
constexpr float boardFrame = 210;
// The Print control's row under the check controls, where the program can print.
constexpr float printRow = 60;
constexpr float checkAreaTop = -139;
constexpr float rowTop = -27;
constexpr float lineWidth = -10;
constexpr engine::Vector2 boardCheckAreaSize{-10, 62};
// The puzzle's start panel: a fixed panel that slides in from above, with room for the check controls that
// follow a puzzle.
constexpr float startPanelHeight = 500;
constexpr float startPanelSlide = 300;
constexpr engine::Vector3 startCheckArea{0, -130, 0};
constexpr engine::Vector2 startCheckAreaSize{-46, 255};

constexpr std::array<std::string_view, 3> cells{"A", "B", "C"};

// The whole moves of an instruction string: a count left without its direction at the end is none.
int MoveCount(const std::string& instructions) {
    return instructions.size() < 4 ? 0 : static_cast<int>((instructions.size() - 4) / 2);
}

// The board's rows: three moves a row.
int RowCount(const std::string& instructions) {
    return (MoveCount(instructions) + 2) / 3;
}

void SetSize(engine::GameObject& object, engine::Vector2 size) {
    engine::RectTransform::Of(object).SetSizeDelta(size);
}

void SetPosition(engine::GameObject& object, engine::Vector3 position) {
    engine::RectTransform::Of(object).SetLocalPosition(position);
}

// The image a row shows as its highlight; the row's own card is an image too, so it is found by name.
engine::Image& Highlight(const engine::GameObject& row) {
    auto* select = GO::Child(row, SceneName::Select).GetComponent<engine::Image>();
    if (!select) throw MissingSceneObject("the row \"" + row.Name() + "\" has no highlight image");
    return *select;
}

engine::Button& RowButton(const engine::GameObject& row) {
    auto* button = row.GetComponent<engine::Button>();
    if (!button) throw MissingSceneObject("the row \"" + row.Name() + "\" is not a button");
    return *button;
}

void Blank(const engine::GameObject& row, std::string_view cell) {
    const engine::GameObject& holder = GO::Child(row, cell);
    GO::Child(holder, SceneName::Text).SetActive(false);
    GO::Child(holder, SceneName::Arrow).SetActive(false);
}

} // namespace

void GameManager::GameUI::GameState::Load() {
    Puzzle.Load();
}

void GameManager::GameUI::GameState::PreStart(int i, bool SandBox) {
    Open(i + Menu::entriesPerPage * ui.Get<Menu>().activeDictationPage, SandBox);
}

void GameManager::GameUI::GameState::Open(int ID, bool SandBox) {
    // Page 2 left by the swipe keeps its rows or its running puzzle; they go before the next dictation
    // comes, as the back action would have taken them.
    if (mode == 1 || ui.Manager().puzzleMode) CheckDestroy();
    activeDictation = ID;
    const Dictations& dictations = ui.Get<Dictations>();
    GO& go = ui.Get<GO>();
    go.textBlock->SetText(ui.Get<Localization>().InformationBlock(dictations.GetParameters(activeDictation)));
    const std::string& s = dictations.GetInstructions(activeDictation);
    ui.LoadPage(GamePage::Board);

    engine::GameObject& panel = *go.instructionPanel;
    engine::GameObject& checkArea = GO::Child(panel, SceneName::Button);
    if (!SandBox) {
        GO::Child(panel, SceneName::StartB).SetActive(true);
        GO::Child(panel, SceneName::BString).SetActive(true);
        checkArea.SetActive(false);
        // The blocks come with the first move, not with the last puzzle's.
        go.puzzlePanel->SetActive(false);
        SetSize(panel, {0, startPanelHeight});
        ui.Get<Printing>().ShowControls(GO::Child(checkArea, SceneName::Print), false);
        SetPosition(checkArea, startCheckArea);
        SetSize(checkArea, startCheckAreaSize);
        SetPosition(panel, {0, startPanelSlide, 0});
        ui.Get<Voice>().ShowPuzzleStart();
        return;
    }
    go.puzzleModeButtons->SetActive(false);
    go.puzzlePanel->SetActive(false);
    GO::Child(panel, SceneName::StartB).SetActive(false);
    // The puzzle's hint has no place on the board.
    GO::Child(panel, SceneName::BString).SetActive(false);
    checkArea.SetActive(true);
    ui.Get<Printing>().ShowControls(GO::Child(checkArea, SceneName::Print), true);
    go.instructionLine->SetActive(true);
    mode = 1;
    BuildBoard(s);
    ui.Get<Voice>().ShowBoard();
}

void GameManager::GameUI::GameState::BuildBoard(const std::string& s) {
    GO& go = ui.Get<GO>();
    engine::GameObject& panel = *go.instructionPanel;
    engine::GameObject& checkArea = GO::Child(panel, SceneName::Button);
    const int moves = MoveCount(s);
    const int R = RowCount(s);
    const float rows = rowHeight * static_cast<float>(R);
    SetSize(panel, {0, rows + boardFrame + (ui.Get<Printing>().CanPrint() ? printRow : 0)});
    SetPosition(panel, {0, 0, 0});
    SetSize(*go.instructionLine, {lineWidth, rows});
    SetPosition(checkArea, {0, checkAreaTop - rows, 0});
    SetSize(checkArea, boardCheckAreaSize);

    engine::GameObject& first = Row(0);
    engine::Button& firstButton = RowButton(first);
    firstButton.OnClick.RemoveAllListeners();
    firstButton.OnClick.AddListener<GameManager>(
        ui.Manager(), [](GameManager& game) { game.UI().Get<GameState>().SelectString(0); });
    Highlight(first).SetEnabled(false);

    engine::World& world = ui.World();
    for (int d = 1; d < R; ++d) {
        engine::GameObject& row = world.Instantiate(*go.instructionLineTemplate, go.instructionLine.Get());
        SetPosition(row, {0, -rowHeight * static_cast<float>(d) + rowTop, 0});
        RowButton(row).OnClick.AddListener<GameManager>(
            ui.Manager(), [d](GameManager& game) { game.UI().Get<GameState>().SelectString(d); });
        row.SetName(std::to_string(d));
    }
    // Every move once, in reading order; the cells after the last move stay blank, row "0" too when the
    // dictation has fewer than three moves.
    for (int r = 0; r < std::max(R, 1); ++r) {
        engine::GameObject& row = Row(r);
        for (int c = 0; c < 3; ++c) {
            const int move = 3 * r + c;
            if (move < moves)
                ShowMove(row, cells[c], s, move);
            else
                Blank(row, cells[c]);
        }
    }
}

void GameManager::GameUI::GameState::ShowMove(engine::GameObject& row, std::string_view cell,
                                              const std::string& s, int move) const {
    const engine::GameObject& holder = GO::Child(row, cell);
    const char count = s[4 + 2 * move];
    const char direction = s[5 + 2 * move];
    engine::GameObject& text = GO::Child(holder, SceneName::Text);
    engine::GameObject& arrow = GO::Child(holder, SceneName::Arrow);
    text.SetActive(true);
    holder.GetComponentInChildren<engine::Text>(true)->SetText(CharToIntStrExtend(count));
    // A direction outside the eight has no arrow to show.
    const std::optional<size_t> arrowIndex = DirectionIndex(direction);
    arrow.SetActive(arrowIndex.has_value());
    if (arrowIndex)
        holder.GetComponentInChildren<engine::Image>(true)->SetSprite(
            ui.Get<GO>().Sprites.arrow[*arrowIndex]);
}

engine::GameObject& GameManager::GameUI::GameState::Row(int r) const {
    return GO::Child(*ui.Get<GO>().instructionLine, std::to_string(r));
}

void GameManager::GameUI::GameState::SelectString(int i) {
    if (i == selectIndex) {
        engine::Image& shown = Highlight(Row(selectIndex));
        shown.SetEnabled(!shown.Enabled());
        return;
    }
    Highlight(Row(selectIndex)).SetEnabled(false);
    selectIndex = i;
    Highlight(Row(i)).SetEnabled(true);
}

void GameManager::GameUI::GameState::Check(bool isRight) {
    if (isRight) {
        engine::IPreferenceStore& prefs = ui.Prefs();
        if (prefs.GetInt("NoCompleted") == 1) {
            prefs.SetInt("NoCompleted", 0);
            ui.Get<GO>().checkRemove->SetInteractable(true);
        }
        Dictations& dictations = ui.Get<Dictations>();
        dictations.SetState(activeDictation,
                            Dictations::CompletedState(dictations.GetState(activeDictation), mode));
        if (activeDictation == Dictations::SharedID)
            ui.Get<Sharing>().KeepMarks(dictations.GetState(activeDictation));
    }
    Menu& menu = ui.Get<Menu>();
    menu.ClearLines();
    CheckDestroy();
    ui.Get<ColorTheme>().ReloadStatesColor(menu.activeDictationPage);
    // A friend's picture has no place on the list: the report goes back to where it was opened from.
    menu.ChangePage(activeDictation == Dictations::SharedID ? GamePage::Main : GamePage::List);
}

void GameManager::GameUI::GameState::CheckDestroy() {
    engine::GameObject& panel = *ui.Get<GO>().instructionPanel;
    if (mode == 2) {
        GO::Child(panel, SceneName::BString).SetActive(false);
        EndPuzzleMode();
    } else if (mode == 1) {
        ui.Get<GO>().instructionLine->SetActive(false);
        DestroyRows();
    }
    GO::Child(GO::Child(panel, SceneName::Button), SceneName::Button)
        .GetComponent<engine::Button>()
        ->SetInteractable(true);
    GO::Child(panel, SceneName::StartB).SetActive(false);
    ui.Get<Voice>().HideBoard();
    mode = 0;
    selectIndex = 0;
}

void GameManager::GameUI::GameState::DestroyRows() {
    const engine::GameObject& line = *ui.Get<GO>().instructionLine;
    const int R = RowCount(ui.Get<Dictations>().GetInstructions(activeDictation));
    for (int d = 1; d < R; ++d)
        if (engine::GameObject* row = line.FindChild(std::to_string(d))) ui.World().Destroy(*row);
}

void GameManager::GameUI::GameState::UncheckAll() {
    ui.Prefs().SetInt("NoCompleted", 1);
    ui.Get<GO>().checkRemove->SetInteractable(false);
    ui.Get<Dictations>().RemoveStates();
    ui.Get<Sharing>().ClearMarks();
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
