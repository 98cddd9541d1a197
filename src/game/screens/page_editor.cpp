#include "engine/ui/key_shortcut.h"
#include "engine/ui/scale_to_fit.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

#include <array>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Placement;
using engine::Vector2;

namespace {

// The editor's grid: 21 x 21 points 16 units apart, point (0, 0) in the middle.
constexpr float gridCell = 16;
constexpr float gridCard = 352;
constexpr float padButton = 52;
constexpr float padGap = 8;
// The pad and the finish button hang below the grid.
constexpr float gridTop = 64;
constexpr float padTop = gridTop + gridCard + Look::Margin;

// The eight direction buttons around the start/undo button, each where its arrow points.
void BuildPad(const PageBuilder& make, GameObject& page) {
    constexpr float pad = 3 * padButton + 2 * padGap;
    GameObject& area =
        make.Group(page, "Pad", Placement::At({0, 1}, {Look::Margin + 8, -padTop}, {pad, pad}));
    // Direction code by pad cell, row by row from the top; 0 is the middle.
    constexpr std::array<int, 9> codes{8, 1, 2, 7, 0, 3, 6, 5, 4};
    // On a desktop the keypad's digits lie like the pad's cells, and the arrows and Backspace help.
    using engine::Key;
    const std::array<std::vector<Key>, 9> keys{{{Key::Keypad7},
                                                {Key::Keypad8, Key::Up},
                                                {Key::Keypad9},
                                                {Key::Keypad4, Key::Left},
                                                {Key::Keypad5, Key::Backspace},
                                                {Key::Keypad6, Key::Right},
                                                {Key::Keypad1},
                                                {Key::Keypad2, Key::Down},
                                                {Key::Keypad3}}};
    for (size_t cell = 0; cell < codes.size(); ++cell) {
        const Vector2 at{static_cast<float>(cell % 3) * (padButton + padGap),
                         -static_cast<float>(cell / 3) * (padButton + padGap)};
        const Placement box = Placement::At({0, 1}, at, {padButton, padButton});
        const int code = codes[cell];
        if (code == 0) {
            GameObject& undo = make.ThemeRounded(area, "UndoDone", box);
            make.Bind(undo, [](GameManager& game) { game.UndoOrDoneInstruction(); });
            undo.AddComponent<engine::KeyShortcut>().Keys = keys[cell];
            // The editor swaps the sprite of the tagged object's first image: the icon, not the face.
            engine::Image& icon =
                make.Picture(undo, "Icon", Placement::Fill(10), Sprites::RoundChecked, {1, 1, 1, 1});
            icon.SetMaterial(make.InverseMaterial());
            icon.SetRaycastTarget(false);
            make.Tag(icon.GetGameObject(), SceneTag::UndoDone);
            continue;
        }
        GameObject& side = make.Rounded(area, "Side " + std::to_string(code), box, Look::Line);
        make.Rounded(side, "Face", Placement::Fill(2), Look::Card)
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
        make.Bind(side, [code](GameManager& game) { game.AddSide(code); });
        side.AddComponent<engine::KeyShortcut>().Keys = keys[cell];
        make.Picture(side, "Icon", Placement::Fill(12), Sprites::Arrow[code - 1]);
    }
}

} // namespace

// Page 9, the editor: the status line, the grid with the line drawn so far and its two markers, the
// direction pad, the move counter and the finish button.
void BuildEditorPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::Editor);
    // A low window shows the whole editor a little smaller rather than cutting off the pad.
    auto& fit = page.AddComponent<engine::ScaleToFit>();
    fit.MinimumSize = {Look::ColumnWidth, padTop + 3 * padButton + 2 * padGap + 4};
    fit.MaximumWidth = Look::ColumnWidth;
    make.Tag(make.Label(page, SceneTag::CreationInfo, "", Placement::Top(8, 52, Look::Margin),
                        {.Alignment = engine::TextAnchor::MiddleCenter})
                 .GetGameObject(),
             SceneTag::CreationInfo);

    GameObject& card = make.Card(page, "Grid", Placement::At({0.5f, 1}, {0, -gridTop}, {gridCard, gridCard}));
    // The grid's sprite has its 21 x 21 points 16 units apart, the middle one at its centre.
    make.Picture(card, "Paper", Placement::At({0.5f, 0.5f}, {0, 0}, {21 * gridCell, 21 * gridCell}),
                 Sprites::GridEditor, {1, 1, 1, 1});
    GameObject& creator =
        make.Tag(make.Group(card, SceneTag::UILineCreator, Placement::Fill()), SceneTag::UILineCreator);
    make.Drawing(creator, "Line", Placement::At({0.5f, 0.5f}, {0, 0}, {384, 392}), {}, 4);
    // Markers sit 16 units a cell from a point 5 units left of and 9 below the grid's middle.
    GameObject& markers = make.Group(card, "Markers", Placement::At({0.5f, 0.5f}, {-5, -9}, {0, 0}));
    GameObject& start =
        make.Tag(make.Group(markers, SceneTag::StartPoint, Placement::At({0.5f, 0.5f}, {5, 9}, {28, 28})),
                 SceneTag::StartPoint);
    make.Picture(start, "Image", Placement::Fill(), Sprites::Round, {1, 1, 1, 1})
        .SetMaterial(make.ThemeMaterial());
    make.Tag(
        make.Picture(markers, SceneTag::Point, Placement::At({0.5f, 0.5f}, {5, 9}, {22, 22}), Sprites::Point)
            .GetGameObject(),
        SceneTag::Point);

    BuildPad(make, page);
    constexpr float pad = 3 * padButton + 2 * padGap;
    GameObject& side = make.Group(
        page, "Finish",
        Placement::Area({0, 1}, {1, 1}, 2 * Look::Margin + 8 + pad, padTop, Look::Margin, -(padTop + pad)));
    GameObject& count = make.Tag(make.Group(side, SceneTag::Count, Placement::Top(0, 52)), SceneTag::Count);
    make.Label(count, "Text", "", Placement::Fill(),
               {.Size = 28, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    make.Tag(make.CachedButton(TextIndex::EditorDone, side, SceneTag::DoneButton,
                               Placement::Bottom(0, Look::ControlHeight),
                               [](GameManager& game) { game.DoneInstructions(); })
                 .Control.GetGameObject(),
             SceneTag::DoneButton);
}
