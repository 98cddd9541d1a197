#include "game/screens/pages.h"

using engine::GameObject;
using engine::Placement;

// The privacy notice in full; the header carries the link to the whole policy while this page shows.
void BuildPrivacyPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::Privacy);
    GameObject& card = make.Card(page, "Card", Placement::Fill(Look::Margin));
    make.CachedLabel(TextIndex::PrivacyText, card, "Text", Placement::Fill(Look::Margin),
                     {.Alignment = engine::TextAnchor::UpperLeft});
}
