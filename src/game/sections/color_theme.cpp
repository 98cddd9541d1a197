/*
 * Fills the colour panel with swatches, applies and stores the chosen theme, and tints the
 * completion marks of the list page. PreLoad must run first, because Load and ChangeColor index
 * the colours and buttons it makes. Load picks the stored or the first theme and hands it to
 * ChangeColor, which ends by repainting the marks of the menu's current page through
 * ReloadStatesColor.
 */
#include "game/sections/color_theme.h"

#include "engine/base/log.h"
#include "engine/math/contrast.h"
#include "game/behaviours/color_button.h"
#include "game/scene_names.h"
#include "game/screens/look.h"
#include "game/sections/dictations.h"
#include "game/sections/go.h"
#include "game/sections/menu.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace {

// The position in this table is the number stored under "Color", so reordering entries would
// change the theme a player has saved.
constexpr std::array<std::array<int, 3>, 25> themeTable{
    {{26, 188, 156},  {22, 160, 133},  {241, 196, 15},  {243, 156, 18},  {46, 204, 113},
     {39, 174, 96},   {230, 126, 34},  {211, 84, 0},    {52, 152, 219},  {41, 128, 185},
     {231, 76, 60},   {192, 57, 43},   {155, 89, 182},  {142, 68, 173},  {52, 73, 94},
     {44, 62, 80},    {237, 110, 103}, {175, 88, 143},  {86, 81, 139},   {22, 61, 90},
     {178, 232, 232}, {143, 185, 171}, {244, 208, 150}, {240, 137, 118}, {224, 224, 224}}};

} // namespace

std::vector<engine::Color> GameManager::GameUI::ColorTheme::ThemeTable() {
    std::vector<engine::Color> table;
    table.reserve(themeTable.size());
    for (const auto& [r, g, b] : themeTable) table.push_back(engine::Color::FromBytes(r, g, b));
    return table;
}

// Appends to colorButtons without clearing it, so it is meant to run once.
void GameManager::GameUI::ColorTheme::PreLoad() {
    color = ThemeTable();
    engine::GameObject& panel = *ui.Get<GO>().colorPanel;
    const engine::GameObject& swatch = *ui.Manager().colorButtonTemplate;
    // Stops one short of the table: 25 colours give swatches 0 to 23, and the closing grey gets
    // none. Button i therefore matches colour i.
    for (size_t i = 0; i + 1 < color.size(); ++i) {
        engine::GameObject& copy = ui.World().Instantiate(swatch, &panel);
        copy.SetName(fmt::format("Color {}", i));
        auto* button = copy.GetComponent<ColorButton>();
        if (!button) throw MissingSceneObject("the swatch template carries no ColorButton");
        button->InitColor(static_cast<int>(i), color[i]);
        colorButtons.push_back(button);
    }
}

// A zero flag means first launch. ChangeColor also stores the colour, so the next start finds a
// value under "Color".
void GameManager::GameUI::ColorTheme::Load() {
    engine::IPreferenceStore& prefs = ui.Prefs();
    if (prefs.GetInt("FirstLaunchColor") != 0) {
        ChangeColor(prefs.GetInt("Color"));
    } else {
        prefs.SetInt("FirstLaunchColor", 1);
        ChangeColor(firstLaunchColor);
    }
}

void GameManager::GameUI::ColorTheme::ChangeColor(int colorIndex) {
    // The limit is the number of buttons, not of colours, so 24, the grey, is refused although the
    // table holds it.
    if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= colorButtons.size()) {
        engine::Log::Warning("[Colors] {} is no theme colour; using {}", colorIndex, firstLaunchColor);
        colorIndex = firstLaunchColor;
    }
    // Stored after the range check, so a bad saved number is replaced by the fallback.
    ui.Prefs().SetInt("Color", colorIndex);
    // Must be set before the marks are repainted, since they read the theme through
    // GetActiveColor.
    activeColor = colorIndex;
    colorButtons[colorIndex]->SetColorAndUpdateMaterial();
    ReloadStatesColor(ui.Get<Menu>().activeDictationPage);
}

void GameManager::GameUI::ColorTheme::ReloadStatesColor(int index) {
    const Dictations& dictations = ui.Get<Dictations>();
    const GO::CachedSprites& sprites = ui.Get<GO>().Sprites;
    // The marks lie on the entries' white cards; a faint theme colour or the light grey is shaded until the
    // mark reads there as a button.
    const engine::Color card = Look::Card;
    const engine::Color grey = engine::ReadableOn(card, color.at(notCompletedColor), engine::GraphicContrast);
    const engine::Color done = engine::ReadableOn(card, GetActiveColor(), engine::GraphicContrast);
    const Menu& menu = ui.Get<Menu>();
    for (int i = 0; i < Menu::entriesPerPage; ++i) {
        const std::optional<int> ID = menu.EntryID(index, i);
        const engine::GameObject& slot = *menu.dictation[i];
        engine::GameObject& board = GO::Child(slot, SceneName::BoardButton);
        engine::GameObject& puzzle = GO::Child(slot, SceneName::PuzzleButton);
        // A slot without an entry hides both buttons. Nothing in this method shows them again;
        // that is left to ResetAllStatesIamges.
        if (!ID) {
            board.SetActive(false);
            puzzle.SetActive(false);
            continue;
        }
        // 1 is the board done, 2 the puzzle and 3 both; any other value leaves both marks grey.
        const int state = dictations.GetState(*ID);
        const bool onBoard = state == 1 || state == 3;
        const bool inPuzzle = state == 2 || state == 3;
        auto* boardImage = board.GetComponent<engine::Image>();
        auto* puzzleImage = puzzle.GetComponent<engine::Image>();
        boardImage->SetColor(onBoard ? done : grey);
        boardImage->SetSprite(onBoard ? sprites.roundChecked : sprites.round);
        puzzleImage->SetColor(inPuzzle ? done : grey);
        puzzleImage->SetSprite(inPuzzle ? sprites.timeChecked : sprites.time);
    }
}

// Shows the buttons again only for slots that hold an entry on the page; empty slots are left as
// they are.
void GameManager::GameUI::ColorTheme::ResetAllStatesIamges(int index) {
    const Menu& menu = ui.Get<Menu>();
    for (int i = 0; i < Menu::entriesPerPage; ++i) {
        if (!menu.EntryID(index, i)) continue;
        const engine::GameObject& slot = *menu.dictation[i];
        GO::Child(slot, SceneName::BoardButton).SetActive(true);
        GO::Child(slot, SceneName::PuzzleButton).SetActive(true);
    }
}
