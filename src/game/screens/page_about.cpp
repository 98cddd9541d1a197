/*
 * Fills the About page with one card holding a star, the version and two texts from the language
 * tables, stacked at fixed distances from the card's top.
 */
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

using engine::GameObject;
using engine::Placement;

// About the game: the version, who makes it and how to send a picture of your own.
void BuildAboutPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::About);
    GameObject& card = make.Card(page, "Card", Placement::Fill(Look::Margin));
    // The sprite is tinted white so that the shared theme material gives it its colour.
    make.Picture(card, "Icon", Placement::Column(Look::Margin, 72, 0, 1), Sprites::Star, {1, 1, 1, 1})
        .SetMaterial(make.ThemeMaterial());
    // The version is a constant of GameManager, so it takes a plain label and no CachedText slot.
    make.Label(card, "Version", std::string(GameManager::Version), Placement::Top(96, 32, Look::Margin),
               {.Size = Look::HeadingSize,
                .Bold = true,
                .Alignment = engine::TextAnchor::MiddleCenter,
                .Color = Look::Muted});
    make.CachedLabel(TextIndex::Authors, card, "Authors", Placement::Top(148, 150, Look::Margin),
                     {.Alignment = engine::TextAnchor::UpperLeft});
    // Starts 14 units below the authors' text, which ends at 148 + 150 = 298.
    make.CachedLabel(TextIndex::HowToSend, card, "HowToSend", Placement::Top(312, 180, Look::Margin),
                     {.Alignment = engine::TextAnchor::UpperLeft});
}
