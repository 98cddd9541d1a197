/*
 * Lays out the help page: a card with two paragraphs and a worked example between them, and a
 * button below that goes back. BuildExample puts a drawn square on the left and the four moves
 * that produce it on the right. The square's points and the moves are written out separately, so a
 * change to one needs the matching change to the other.
 */
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

#include <array>
#include <string>

using engine::GameObject;
using engine::Placement;
using engine::Vector2;

namespace {

constexpr float exampleCell = 20;

// A small worked example: four moves that draw a square, and the square drawn from them.
void BuildExample(const PageBuilder& make, GameObject& card, float top) {
    GameObject& example = make.Group(card, "Example", Placement::Top(top, 132, Look::Margin));
    // Six cells of 20 make 120 units, which leaves 6 above and below in the 132 high example.
    constexpr Vector2 paper{6 * exampleCell, 6 * exampleCell};
    GameObject& drawing = make.Group(example, "Drawing", Placement::At({0, 0.5f}, {0, 0}, paper));
    make.SquaredPaper(drawing, "Paper", Placement::At({0.5f, 0.5f}, {0, 0}, {}), paper, exampleCell);
    // y grows upwards here: from (20, 100) the line goes right to (80, 100), down to (80, 40),
    // left to (20, 40) and up again. The fifth point repeats the first to close the square.
    make.Drawing(drawing, "Square", Placement::Fill(),
                 {{1 * exampleCell, 5 * exampleCell},
                  {4 * exampleCell, 5 * exampleCell},
                  {4 * exampleCell, 2 * exampleCell},
                  {1 * exampleCell, 2 * exampleCell},
                  {1 * exampleCell, 5 * exampleCell}},
                 4);
    // Centred on the first point of the square, (20, 100) from the bottom left.
    make.Picture(drawing, "Start",
                 Placement{{0, 0}, {0, 0}, {0.5f, 0.5f}, {exampleCell, 5 * exampleCell}, {14, 14}},
                 Sprites::Point);
    GameObject& moves = make.Group(example, "Moves", Placement::Inset(paper.x + Look::Margin, 0, 0, 0));
    // Indices into Sprites::Arrow, counted from 0: right, down, left, up, in the order the square
    // is drawn.
    constexpr std::array<int, 4> directions{2, 4, 6, 0};
    for (size_t m = 0; m < directions.size(); ++m) {
        // Two moves to a row: m = 3 gives from = 0.5 and rowTop = 70, the lower right panel.
        const float from = static_cast<float>(m % 2) / 2;
        const float rowTop = m < 2 ? 10.0f : 70.0f;
        GameObject& move = make.Panel(moves, "Move " + std::to_string(m),
                                      Placement::Column(rowTop, 52, from, from + 0.5f, 8, 0), Look::Quiet);
        // Each side of the square is three cells long, so one fixed count serves all four moves.
        make.Label(move, "Count", "3", Placement::Area({0, 0}, {0.5f, 1}, 0, 0, 2, 0),
                   {.Size = 26, .Bold = true, .Alignment = engine::TextAnchor::MiddleRight});
        make.Picture(move, "Arrow", Placement::Area({0.5f, 0}, {1, 1}, 4, 12, 8, 12),
                     std::string(Sprites::Arrow[directions[m]]));
    }
}

} // namespace

// How to play: how a dictation is read and drawn, with a worked example.
void BuildHowToPlayPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::HowToPlay);
    GameObject& card = make.Card(
        page, "Card",
        Placement::Inset(Look::Margin, Look::Margin, Look::Margin, Look::ControlHeight + 2 * Look::Margin));
    make.CachedLabel(TextIndex::HowToRead, card, "Reading", Placement::Top(Look::Margin, 168, Look::Margin),
                     {.Alignment = engine::TextAnchor::UpperLeft});
    // The example ends at 196 + 132 = 328, 16 units above the last paragraph at 344.
    BuildExample(make, card, 196);
    // The last paragraph takes the rest of the card, and shrinks to it on a short screen.
    make.CachedLabel(TextIndex::HowToDraw, card, "Drawing", Placement::Between(344, Look::Margin, Look::Margin),
                     {.Alignment = engine::TextAnchor::UpperLeft});
    make.CachedButton(TextIndex::HowToPlayDone, page, "Done",
                      Placement::Bottom(Look::Margin, Look::ControlHeight, Look::Margin),
                      [](GameManager& game) { game.ChangeMenu(MenuCode::Back); });
}
