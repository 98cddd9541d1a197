/*
 * Lays out the main page: a column of seven buttons at the bottom and a card with a drawn cat in
 * the space above. The buttons come from one local table, whose order is their order on screen and
 * whose length decides how much room the card gives up. CatDrawing turns the cat's corners from
 * cells into drawing units, and the page then places them over squared paper of the same size.
 * Paper and picture share one scaled parent, so they shrink together.
 */
#include "engine/ui/rect_mask.h"
#include "engine/ui/scale_to_fit.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

#include <array>
#include <string_view>
#include <vector>

using engine::GameObject;
using engine::Placement;
using engine::Vector2;

namespace {

constexpr float heroCell = 16;

// A cat from the catalogue, corner by corner on squared paper (rows counted from the top).
constexpr std::array<Vector2, 17> catCorners{{{1, 0},
                                              {3, 2},
                                              {6, 2},
                                              {8, 0},
                                              {8, 5},
                                              {7, 6},
                                              {9, 8},
                                              {9, 14},
                                              {12, 14},
                                              {12, 11},
                                              {13, 11},
                                              {13, 15},
                                              {0, 15},
                                              {0, 8},
                                              {2, 6},
                                              {1, 5},
                                              {1, 0}}};

// Corners count rows downwards while the drawing's y grows upwards, so 15, the lowest row, is the
// value to subtract from. With a margin of (1, 1), corner (1, 0) becomes (32, 256) and corner (0,
// 15) becomes (16, 16).
std::vector<Vector2> CatDrawing(Vector2 margin) {
    std::vector<Vector2> points;
    for (const Vector2& corner : catCorners)
        points.push_back({(corner.x + margin.x) * heroCell, (15 - corner.y + margin.y) * heroCell});
    return points;
}

} // namespace

// The main page: a drawn picture on squared paper and the way to every other part of the game.
void BuildMainPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::Main);
    // A button's height plus the gap of 10 to the next one.
    constexpr float row = Look::ControlHeight + 10;
    struct Entry {
        int label;
        const char* name;
        GameAction action;
        ButtonLook look;
        std::string_view icon;
    };
    // Makes the action for a menu code. The code is captured by value because the action runs on a
    // tap, long after this function has returned.
    const auto menu = [](int code) { return [code](GameManager& game) { game.ChangeMenu(code); }; };
    const std::array<Entry, 7> entries{
        {{TextIndex::DictationsButton, "Dictations", menu(MenuCode::List), ButtonLook::Theme, Sprites::List},
         {TextIndex::CreateButton, "Create", menu(MenuCode::Editor), ButtonLook::Theme, Sprites::Pencil},
         {TextIndex::OpenCodeButton, "OpenCode", [](GameManager& game) { game.ShowOpenCode(); },
          ButtonLook::Plain, Sprites::Send},
         {TextIndex::HowToPlayButton, "HowToPlay", menu(MenuCode::HowToPlay), ButtonLook::Plain,
          Sprites::Help},
         {TextIndex::ColorsButton, "Colors", menu(MenuCode::Colors), ButtonLook::Plain, Sprites::Palette},
         {TextIndex::SettingsButton, "Settings", menu(MenuCode::Settings), ButtonLook::Plain,
          Sprites::Settings},
         {TextIndex::AboutButton, "About", menu(MenuCode::About), ButtonLook::Plain, Sprites::Info}}};
    // Counts a gap for the top button too, which becomes the space of 10 between it and the card.
    const float buttons = static_cast<float>(entries.size()) * row;
    for (size_t k = 0; k < entries.size(); ++k) {
        const Entry& entry = entries[k];
        // Positions are measured from the bottom, so the index is reversed: the first entry sits
        // six rows above the margin and the last one on it.
        const float bottom = Look::Margin + static_cast<float>(entries.size() - 1 - k) * row;
        make.CachedButton(entry.label, page, entry.name,
                          Placement::Bottom(bottom, Look::ControlHeight, Look::Margin), entry.action,
                          entry.look, entry.icon);
    }

    GameObject& hero = make.Card(
        page, "Hero", Placement::Inset(Look::Margin, Look::Margin, Look::Margin, buttons + Look::Margin));
    // The cat spans 13 by 15 cells; one spare cell on each side makes 15 by 17, or 240 by 272
    // units. A larger picture needs larger paper.
    constexpr Vector2 paper{15 * heroCell, 17 * heroCell};
    // Where the banner and a short screen leave the card lower than the paper, the paper and its picture
    // are scaled down whole, so the whole cat shows.
    GameObject& window = make.Group(hero, "Window", Placement::Fill());
    // The mask is on the parent of the scaled object, so the clipping area keeps the card's size.
    window.AddComponent<engine::RectMask>();
    GameObject& fitted = make.Group(window, "Fitted", Placement::Fill());
    auto& fit = fitted.AddComponent<engine::ScaleToFit>();
    constexpr float breathing = 8;
    // 256 by 288 units: the paper with 8 free on every side.
    fit.MinimumSize = {paper.x + 2 * breathing, paper.y + 2 * breathing};
    fit.MaximumWidth = paper.x + 2 * breathing;
    make.SquaredPaper(fitted, "Paper", Placement::At({0.5f, 0.5f}, {0, 0}, {}), paper, heroCell);
    // Same centre and size as the paper, and corners at whole cells, so the cat's corners fall on
    // the crossings of the squares.
    make.Drawing(fitted, "Picture", Placement::At({0.5f, 0.5f}, {0, 0}, paper), CatDrawing({1, 1}), 4);
}
