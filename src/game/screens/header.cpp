#include "game/screens/pages.h"
#include "game/screens/sprites.h"

using engine::GameObject;
using engine::Placement;

// The bar at the top of every page: the header button (the star on the main page, back elsewhere), the
// headline, and on the privacy page the link to the full policy.
void BuildHeader(const PageBuilder& make, GameObject& column) {
    GameObject& header = make.ThemePanel(column, "Header", Placement::Top(0, Look::HeaderHeight));
    auto& button =
        make.ThemeIconButton(header, SceneTag::HeadLineButton,
                             Placement::At({0, 0.5f}, {8, 0}, {Look::IconButton, Look::IconButton}),
                             Sprites::Star, [](GameManager& game) { game.HeaderButton(); });
    make.Tag(button.GetGameObject(), SceneTag::HeadLineButton);

    GameObject& title = make.Group(header, "HeadLineArea", Placement::Inset(64, 0, 12, 0));
    engine::Text& headLine = make.ThemeLabel(title, SceneTag::HeadLine, Placement::Fill(),
                                             {.Size = Look::HeadingSize, .Bold = true});
    make.Tag(headLine.GetGameObject(), SceneTag::HeadLine);

    auto& link =
        make.ThemeIconButton(header, SceneTag::PrivacyPolicy,
                             Placement::At({1, 0.5f}, {-8, 0}, {Look::IconButton, Look::IconButton}),
                             Sprites::OpenInBrowser, [](GameManager& game) { game.OpenPrivacyPolicy(); });
    make.Tag(link.GetGameObject(), SceneTag::PrivacyPolicy);
}
