/*
 * Lays out the colour theme page and the object one swatch is made from. BuildSwatchTemplate joins
 * an image, a button and a ColorButton on one object and returns it. BuildColorsPage makes a grid
 * panel without swatches, then the video card over its lower rows. The swatch size and gap are
 * shared constants, which keep template, grid and card in step.
 */
#include "game/behaviours/color_button.h"
#include "game/behaviours/grid_layout.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

using engine::GameObject;
using engine::Placement;

namespace {

constexpr float swatch = 58;
constexpr float swatchGap = 10;
constexpr float panelTop = 20;
// Four rows and the three gaps between them: 4 * 58 + 3 * 10 = 262.
constexpr float panelHeight = 4 * swatch + 3 * swatchGap;

} // namespace

GameObject& BuildSwatchTemplate(const PageBuilder& make, GameObject& parent) {
    GameObject& object =
        make.Group(parent, "ColorButtonTemplate", Placement::At({0, 1}, {0, 0}, {swatch, swatch}));
    // Starts with the same sprite as spriteInactive, so a new swatch looks unchosen.
    auto& image = object.AddComponent<engine::Image>(std::string(Sprites::Swatch));
    auto& button = object.AddComponent<engine::Button>();
    auto& swatchButton = object.AddComponent<ColorButton>();
    swatchButton.button = button;
    swatchButton.buttonImage = image;
    swatchButton.spriteActive = Sprites::SwatchActive;
    swatchButton.spriteInactive = Sprites::Swatch;
    swatchButton.rimImage = make.Picture(object, "Rim", Placement::Fill(), std::string(Sprites::SwatchRim));
    swatchButton.rimBackground = Look::Paper;
    make.AnimatePress(button);
    return object;
}

// The colour themes: 24 swatches in a grid; the colour-video overlay covers the lower half until five
// videos have been watched.
void BuildColorsPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::Colors);
    constexpr float width = 6 * swatch + 5 * swatchGap;
    GameObject& panel = make.Tag(make.Group(page, SceneTag::ColorPanel,
                                            Placement::At({0.5f, 1}, {0, -panelTop}, {width, panelHeight})),
                                 SceneTag::ColorPanel);
    auto& grid = panel.AddComponent<GridLayout>();
    grid.CellSize = {swatch, swatch};
    grid.Spacing = {swatchGap, swatchGap};
    // Six columns fill the panel exactly, 6 * 58 + 5 * 10 = 398; a change here needs the same
    // change in width.
    grid.Columns = 6;

    // The third row starts at 20 + 2 * 68 = 156 and the second ends at 146, so a card from 150
    // leaves two rows clear.
    constexpr float videoTop = panelTop + 2 * (swatch + swatchGap) - 6;
    GameObject& video =
        make.Tag(make.Card(page, SceneTag::ColorVideo, Placement::Top(videoTop, 250, Look::Margin - 4)),
                 SceneTag::ColorVideo);
    engine::Text& text = make.CachedLabel(TextIndex::ColorVideoOffer, video, "Text",
                                          Placement::Top(Look::Margin, 52, Look::Margin),
                                          {.Alignment = engine::TextAnchor::MiddleCenter});
    // Anchored to the bottom edge of the offer text, so it moves with that text.
    make.Label(text.GetGameObject(), "Count", "0 / 5",
               Placement{{0, 0}, {1, 0}, {0.5f, 1}, {0, -12}, {0, 56}},
               {.Size = 28, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    make.CachedButton(
        TextIndex::WatchColorVideo, video, "Watch",
        Placement::Bottom(Look::Margin, Look::ControlHeight, Look::Margin),
        [](GameManager& game) { game.WatchColorAdVideo(); }, ButtonLook::Theme, Sprites::Video);
}
