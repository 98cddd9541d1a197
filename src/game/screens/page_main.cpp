#include "game/screens/pages.h"

#include <array>
#include <vector>

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float heroCell = 20;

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

std::vector<Vector2> CatDrawing(Vector2 margin) {
    std::vector<Vector2> points;
    for (const Vector2& corner : catCorners)
        points.push_back({(corner.x + margin.x) * heroCell, (15 - corner.y + margin.y) * heroCell});
    return points;
}

} // namespace

// The main page: a drawn picture on squared paper and the way to every other part of the game.
void BuildMainPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Group(pages, "Page_0", Box::Fill());
    constexpr float row = Look::ControlHeight + Look::Gap;
    constexpr float buttons = 4 * row;

    GameObject& hero =
        make.Card(page, "Hero", Box::Inset(Look::Margin, Look::Margin, Look::Margin, buttons + Look::Margin));
    constexpr Vector2 paper{15 * heroCell, 17 * heroCell};
    make.SquaredPaper(hero, "Paper", Box::At({0.5f, 0.5f}, {0, 0}, {}), paper, heroCell);
    make.Drawing(hero, "Picture", Box::At({0.5f, 0.5f}, {0, 0}, paper), CatDrawing({1, 1}), 4);

    auto column = [](float bottom, float from, float to) {
        return Box::BottomColumn(bottom, Look::ControlHeight, from, to);
    };
    make.CachedButton(0, page, "Dictations", column(Look::Margin + 3 * row, 0, 1),
                      [](GameManager& game) { game.ChangeMenu(0); });
    make.CachedButton(23, page, "Create", column(Look::Margin + 2 * row, 0, 1),
                      [](GameManager& game) { game.ChangeMenu(7); });
    make.CachedButton(
        1, page, "HowToPlay", column(Look::Margin + row, 0, 0.5f),
        [](GameManager& game) { game.ChangeMenu(2); }, ButtonLook::Plain);
    make.CachedButton(
        2, page, "Colors", column(Look::Margin + row, 0.5f, 1), [](GameManager& game) { game.ChangeMenu(3); },
        ButtonLook::Plain);
    make.CachedButton(
        3, page, "Settings", column(Look::Margin, 0, 0.5f), [](GameManager& game) { game.ChangeMenu(4); },
        ButtonLook::Plain);
    make.CachedButton(
        39, page, "About", column(Look::Margin, 0.5f, 1), [](GameManager& game) { game.ChangeMenu(8); },
        ButtonLook::Plain);
}
