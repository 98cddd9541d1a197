#include "game/screens/pages.h"

using engine::GameObject;

// The privacy notice in full; the header carries the link to the whole policy while this page shows.
void BuildPrivacyPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Group(pages, "Page_14", Box::Fill());
    GameObject& card =
        make.Card(page, "Card", Box::Inset(Look::Margin, Look::Margin, Look::Margin, Look::Margin));
    make.CachedLabel(42, card, "Text", Box::Inset(Look::Margin, Look::Margin, Look::Margin, Look::Margin),
                     {.Alignment = engine::TextAnchor::UpperLeft});
}
