#include "game/screens/pages.h"
#include "game/screens/sprites.h"

using engine::GameObject;
using engine::Placement;

// About the game: the version, who makes it and how to send a picture of your own.
void BuildAboutPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Group(pages, SceneName::Page(GamePage::About), Placement::Fill());
    GameObject& card =
        make.Card(page, "Card", Placement::Inset(Look::Margin, Look::Margin, Look::Margin, Look::Margin));
    make.Picture(card, "Icon", Placement::Column(Look::Margin, 72, 0, 1), std::string(Sprites::Star),
                 {1, 1, 1, 1})
        .SetMaterial(make.ThemeMaterial());
    make.Label(card, "Version", std::string(GameManager::Version), Placement::Top(96, 32, Look::Margin),
               {.Size = Look::HeadingSize,
                .Bold = true,
                .Alignment = engine::TextAnchor::MiddleCenter,
                .Color = Look::Muted});
    make.CachedLabel(TextIndex::Authors, card, "Authors", Placement::Top(148, 150, Look::Margin),
                     {.Alignment = engine::TextAnchor::UpperLeft});
    make.CachedLabel(TextIndex::HowToSend, card, "HowToSend", Placement::Top(312, 180, Look::Margin),
                     {.Alignment = engine::TextAnchor::UpperLeft});
}
