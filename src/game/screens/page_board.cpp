#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/smooth_scroll_rect.h"
#include "game/content/colour_help.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

#include <array>
#include <string>

using engine::GameObject;
using engine::Placement;

namespace {

// The board's fixed geometry: rows 58 units apart, the information line above them.
constexpr float rowPitch = 58;
constexpr float rowsTop = 72;
constexpr float checkAreaCentre = -139;
constexpr float answerSize = 18;
// The voice bar: a row of 48-unit controls with 8 units above and below; above it, until the voice is first
// used, a line that says the board can be read aloud.
constexpr float VoiceBarHeight = 64;
constexpr float VoiceHintHeight = 52;

// The three blocks of the timed puzzle, each a count and an arrow on a colour.
void BuildPuzzlePanel(const PageBuilder& make, GameObject& panel) {
    GameObject& puzzle =
        make.Tag(make.Group(panel, SceneTag::PuzzlePanel, Placement::Top(262, 176)), SceneTag::PuzzlePanel);
    GameObject& word = make.Group(puzzle, SceneName::String, Placement::Top(0, 40, Look::Margin));
    // The word keeps its colour on a chip dark or light enough for it; the puzzle sizes it to the word.
    make.Rounded(word, SceneName::Chip, Placement::At({0.5f, 0.5f}, {0, 0}, {0, 40}), Look::Card);
    make.Picture(word, SceneName::Shape, Placement::At({0.5f, 0.5f}, {0, 0}, {28, 28}), ColourShapeSprite(0))
        .GetGameObject()
        .SetActive(false);
    make.Label(word, "Text", "", Placement::Fill(),
               {.Size = 28, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    GameObject& blocks = make.Group(puzzle, SceneName::ColorBlocks, Placement::Top(48, 84));
    for (int b = 0; b < 3; ++b) {
        const float from = static_cast<float>(b) / 3;
        GameObject& block = make.Rounded(blocks, std::to_string(b),
                                         Placement::Column(0, 84, from, from + 1.0f / 3), Look::Quiet);
        make.Label(block, SceneName::Text, "", Placement::Area({0, 0}, {0.5f, 1}, 8, 0, 0, 0),
                   {.Size = 28,
                    .Bold = true,
                    .Alignment = engine::TextAnchor::MiddleRight,
                    .Color = engine::Color{1, 1, 1, 1}});
        make.Picture(block, SceneName::Arrow, Placement::Area({0.5f, 0}, {1, 1}, 8, 20, 8, 20),
                     Sprites::Arrow[0], {1, 1, 1, 1});
        make.Picture(block, SceneName::Shape, Placement::At({0, 1}, {16, -16}, {20, 20}),
                     ColourShapeSprite(0))
            .GetGameObject()
            .SetActive(false);
    }
    GameObject& time = make.Group(puzzle, SceneName::Time, Placement::Top(144, 24, Look::Margin));
    GameObject& track = make.Rounded(time, "Slider", Placement::Fill(), Look::Line);
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetWholeNumbers(true);
    GameObject& fillArea = make.Group(track, "Fill Area", Placement::Fill());
    slider.SetFillRect(&engine::RectTransform::Of(make.ThemeRounded(fillArea, "Fill", Placement::Fill())));
}

// The check controls: right and not right side by side, the picture below. Their area is 62 units tall
// under the board's rows and 255 units tall between the puzzle's hint and its blocks; held a tenth of the
// area's height above its bottom, the controls clear the rows and the panel's end on the board, and the hint
// and the blocks after a puzzle.
void BuildCheckControls(const PageBuilder& make, GameObject& panel) {
    GameObject& area =
        make.Group(panel, SceneName::Button,
                   Placement{{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, checkAreaCentre - rowPitch}, {-10, 62}});
    auto band = [](float top, float height, float from, float to) {
        Placement box = Placement::Column(0, height, from, to, Look::Gap, Look::Margin - 5);
        box.AnchorMin.y = box.AnchorMax.y = 0.1f;
        box.Position.y = top;
        return box;
    };
    const LabeledButton right =
        make.CachedButton(TextIndex::CheckRight, area, SceneName::Button, band(83, 52, 0, 0.5f),
                          [](GameManager& game) { game.Check(true); });
    const LabeledButton wrong = make.CachedButton(
        TextIndex::CheckWrong, area, "Wrong", band(83, 52, 0.5f, 1),
        [](GameManager& game) { game.Check(false); }, ButtonLook::Plain);
    // Side by side in the puzzle's narrower area the two answers take a size below the body text.
    for (engine::Text* label : {&right.Label, &wrong.Label}) label->SetFontSize(answerSize);
    make.CachedButton(
        TextIndex::PreviewButton, area, "Preview", band(23, 48, 0, 0.5f),
        [](GameManager& game) { game.ChangeMenu(MenuCode::Preview); }, ButtonLook::Plain, Sprites::Eye);
    // Without an icon, so the word fits beside the preview in the puzzle's narrower area too.
    make.CachedButton(
            TextIndex::ShareButton, area, "Share", band(23, 48, 0.5f, 1),
            [](GameManager& game) { game.ShowShare(); }, ButtonLook::Plain)
        .Label.SetFontSize(answerSize);
    // Under the two, on the board only and where the program can print; its word comes with the board.
    make.ButtonWith(
            area, SceneName::Print, band(-37, 48, 0, 1), "", [](GameManager& game) { game.PrintBoard(); },
            ButtonLook::Plain)
        .Control.GetGameObject()
        .SetActive(false);
}

// The voice bar at the foot of the board, outside the scrolling rows so it stays in reach: read aloud or
// pause, repeat the last move, and the pace. Its words come from the voice, which changes them as it reads;
// it is shown only on the board, with the voice on.
void BuildVoiceBar(const PageBuilder& make, GameObject& page) {
    GameObject& bar =
        make.Panel(page, SceneName::VoiceBar, Placement::Bottom(0, VoiceBarHeight), Look::Paper);
    make.ButtonWith(
        bar, SceneName::Play, Placement::Area({0, 0}, {0.5f, 1}, Look::Margin, 8, Look::Gap / 2, 8), "",
        [](GameManager& game) { game.PlayOrPauseVoice(); }, ButtonLook::Theme, Sprites::Play);
    make.IconButton(bar, SceneName::Repeat,
                    Placement::At({0.5f, 0.5f}, {Look::Gap / 2 + Look::IconButton / 2, 0},
                                  {Look::IconButton, Look::IconButton}),
                    Sprites::Repeat, [](GameManager& game) { game.RepeatVoiceMove(); });
    make.ButtonWith(
        bar, SceneName::Pace,
        Placement::Area({0.5f, 0}, {1, 1}, Look::Gap + Look::IconButton + Look::Gap / 2, 8, Look::Margin, 8),
        "", [](GameManager& game) { game.ChangeVoicePace(); }, ButtonLook::Plain);
    make.Label(bar, SceneName::NoVoice, "", Placement::Inset(Look::Margin, 0, Look::Margin, 0),
               {.Alignment = engine::TextAnchor::MiddleCenter, .Color = Look::Muted});
    bar.SetActive(false);
    GameObject& hint = make.Panel(page, SceneName::VoiceHint,
                                  Placement::Bottom(VoiceBarHeight, VoiceHintHeight), Look::Paper);
    make.Label(hint, "Text", "", Placement::Inset(Look::Margin, 2, Look::Margin, 2),
               {.Size = 18, .Alignment = engine::TextAnchor::MiddleCenter});
    hint.SetActive(false);
}

} // namespace

GameObject& BuildInstructionRow(const PageBuilder& make, GameObject& parent, std::string_view name) {
    // The card is 54 units tall with its centre at -27, so it fills the top of a 58-unit pitch and
    // leaves 4 units before the next. Its 11-unit side margins and the line's 5 add up to
    // Look::Margin.
    GameObject& row = make.Card(parent, name, Placement{{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -27}, {-22, 54}});
    // No action is bound here, unlike the buttons made through PageBuilder.
    row.AddComponent<engine::Button>();
    // The selection highlight covers the whole row. It ignores taps so that they reach the row's
    // button, and it stays disabled until the row is selected.
    auto* select = make.ThemeRounded(row, SceneName::Select, Placement::Fill()).GetComponent<engine::Image>();
    select->SetColor({1, 1, 1, 0.45f});
    select->SetRaycastTarget(false);
    select->SetEnabled(false);
    constexpr std::array<const char*, 3> cells{"A", "B", "C"};
    for (size_t c = 0; c < cells.size(); ++c) {
        const float from = static_cast<float>(c) / 3;
        GameObject& cell =
            make.Group(row, cells[c], Placement::Area({from, 0}, {from + 1.0f / 3, 1}, 0, 0, 0, 0));
        // Each cell is split in half, the count right-aligned on the left and the arrow on the
        // right, so the two stay close together.
        make.Label(cell, SceneName::Text, "", Placement::Area({0, 0}, {0.5f, 1}, 4, 0, 4, 0),
                   {.Size = 26, .Bold = true, .Alignment = engine::TextAnchor::MiddleRight});
        make.Picture(cell, SceneName::Arrow, Placement::Area({0.5f, 0}, {1, 1}, 4, 11, 20, 11),
                     Sprites::Arrow[2]);
    }
    return row;
}

// Page 2, the instruction board or the timed puzzle: a scrolling panel with the information line, the
// rows of moves (or the puzzle's blocks) and the check controls.
void BuildBoardPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::Board);
    GameObject& scroll = make.Group(page, SceneName::Scroll, Placement::Fill());
    auto& view = scroll.AddComponent<engine::SmoothScrollRect>();
    GameObject& viewport = make.Panel(scroll, "Viewport", Placement::Fill(), {1, 1, 1, 0});
    viewport.AddComponent<engine::RectMask>();
    engine::RectTransform::Of(viewport).SetPivot({0.5f, 1});
    GameObject& panel =
        make.Tag(make.Group(viewport, SceneTag::InstructionsPanel, Placement::Top(0, rowPitch + 210)),
                 SceneTag::InstructionsPanel);
    view.SetViewport(&engine::RectTransform::Of(viewport));
    view.SetContent(&engine::RectTransform::Of(panel));

    GameObject& info = make.Tag(make.Card(panel, SceneTag::InfoBlock, Placement::Top(8, 56, Look::Margin)),
                                SceneTag::InfoBlock);
    GameObject& textBlock =
        make.Tag(make.Group(info, SceneTag::TextBlock, Placement::Inset(12, 4, 12, 4)), SceneTag::TextBlock);
    make.Label(textBlock, "Text", "", Placement::Fill(), {.Alignment = engine::TextAnchor::MiddleCenter});

    GameObject& line =
        make.Tag(make.Group(panel, SceneTag::InstructionLine, Placement::Top(rowsTop, rowPitch, 5)),
                 SceneTag::InstructionLine);
    BuildInstructionRow(make, line, "0");
    BuildCheckControls(make, panel);

    GameObject& hint = make.Card(panel, SceneName::BString, Placement::Top(76, 64, Look::Margin));
    make.CachedLabel(TextIndex::PuzzleHint, hint, "Text", Placement::Inset(12, 4, 12, 4),
                     {.Alignment = engine::TextAnchor::MiddleCenter});
    hint.SetActive(false);
    make.CachedButton(
            TextIndex::StartPuzzle, panel, SceneName::StartB,
            Placement::Top(150, Look::ControlHeight, Look::Margin),
            [](GameManager& game) { game.StartPuzzle(); }, ButtonLook::Theme, Sprites::Play)
        .Control.GetGameObject()
        .SetActive(false);
    // Off unless the player asks: each step's true move said as it appears, a listening drill.
    GameObject& drill =
        make.Card(panel, SceneName::ListenDrill,
                  Placement::Top(150 + Look::ControlHeight + Look::Gap, Look::ControlHeight, Look::Margin));
    make.Bind(drill, [](GameManager& game) { game.ToggleListeningDrill(); });
    make.Picture(drill, SceneName::Image, Placement::At({1, 0.5f}, {-Look::Margin, 0}, {32, 32}),
                 make.Manager().boxEmpty);
    make.Label(drill, "Text", "", Placement::Inset(Look::Margin, 0, Look::Margin + 44, 0));
    drill.SetActive(false);
    BuildPuzzlePanel(make, panel);
    GameObject& puzzleButtons = make.Tag(make.Group(panel, SceneTag::PuzzleModeButtons,
                                                    Placement::Top(444, Look::ControlHeight, Look::Margin)),
                                         SceneTag::PuzzleModeButtons);
    make.Tag(make.CachedButton(
                     TextIndex::ResetPuzzle, puzzleButtons, SceneTag::Reset, Placement::Fill(),
                     [](GameManager& game) { game.ResetPuzzleMode(); }, ButtonLook::Plain, Sprites::Restart)
                 .Control.GetGameObject(),
             SceneTag::Reset);
    BuildVoiceBar(make, page);
}
