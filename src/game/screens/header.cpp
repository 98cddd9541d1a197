#include "game/screens/pages.h"
#include "game/screens/sprites.h"

using engine::GameObject;
using engine::Placement;

// The bar at the top of every page: the header button (the star on the main page, back elsewhere), the
// headline, and on the privacy page the link to the full policy.
void BuildHeader(const PageBuilder& make, GameObject& column) {
    GameObject& header = make.ThemePanel(column, "Header", Placement::Top(0, Look::HeaderHeight));
    auto& button = make.IconButton(
        header, "HeadLineButton", Placement::At({0, 0.5f}, {8, 0}, {Look::IconButton, Look::IconButton}),
        std::string(Sprites::Star), [](GameManager& game) { game.HeaderButton(); }, {1, 1, 1, 1});
    button.GetComponent<engine::Image>()->SetMaterial(make.InverseMaterial());
    make.Tag(button.GetGameObject(), "HeadLineButton");

    GameObject& title = make.Group(header, "HeadLineArea", Placement::Inset(64, 0, 12, 0));
    engine::Text& headLine = make.Label(title, "HeadLine", "", Placement::Fill(),
                                        {.Size = Look::HeadingSize, .Bold = true, .OnTheme = true});
    make.Tag(headLine.GetGameObject(), "HeadLine");

    auto& link = make.IconButton(header, "PrivacyPolicy",
                                 Placement::At({1, 0.5f}, {-8, 0}, {Look::IconButton, Look::IconButton}),
                                 std::string(Sprites::OpenInBrowser),
                                 [](GameManager& game) { game.OpenPrivacyPolicy(); }, {1, 1, 1, 1});
    link.GetComponent<engine::Image>()->SetMaterial(make.InverseMaterial());
    make.Tag(link.GetGameObject(), "PrivacyPolicy");
}
