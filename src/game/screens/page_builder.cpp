/*
 * Makes the widgets the page files are composed of, by wrapping the engine's UiBuilder and adding
 * theme materials, language slots and GameManager actions. Larger pieces rest on smaller ones:
 * CachedButton calls ButtonWith, which shapes the button, attaches the click through Bind and
 * colours its contents through Tint. Theme-coloured shapes are drawn white with one of two shared
 * materials, so their colour comes from the material. Labels with a language slot start empty and
 * are recorded in the manager's CachedText.
 */
#include "game/screens/page_builder.h"

#include "game/behaviours/shadow_recolor.h"
#include "game/scene_names.h"

using engine::GameObject;
using engine::Placement;

// The builder shares ownership of both materials but keeps only a reference to the manager, which
// has to outlive it.
PageBuilder::PageBuilder(GameManager& manager, std::shared_ptr<engine::Material> themeMaterial,
                         std::shared_ptr<engine::Material> inverseMaterial)
    : engine::UiBuilder(Look::Style), manager(manager), themeMaterial(std::move(themeMaterial)),
      inverseMaterial(std::move(inverseMaterial)) {}

// Returns the object it was given, so a call can wrap the expression that creates it.
GameObject& PageBuilder::Tag(GameObject& object, std::string_view tag) {
    object.SetTag(std::string(tag));
    return object;
}

// The name comes from SceneName::Page, the same function BuildOverlays names its dialogs with, so
// pages and overlays follow one numbering.
GameObject& PageBuilder::Page(GameObject& pages, int page) const {
    return Group(pages, SceneName::Page(page), Placement::Fill());
}

GameObject& PageBuilder::ThemePanel(GameObject& parent, std::string_view name,
                                    const Placement& placement) const {
    GameObject& panel = Panel(parent, name, placement, {1, 1, 1, 1});
    // Relies on Panel having put an Image on the object; the white passed above leaves the colour
    // to the material.
    panel.GetComponent<engine::Image>()->SetMaterial(themeMaterial);
    return panel;
}

GameObject& PageBuilder::ThemeRounded(GameObject& parent, std::string_view name,
                                      const Placement& placement) const {
    GameObject& panel = Rounded(parent, name, placement, {1, 1, 1, 1});
    panel.GetComponent<engine::Image>()->SetMaterial(themeMaterial);
    return panel;
}

// Hides the toolkit's Card, so cards made through a PageBuilder get the recoloured shadow. The
// UiBuilder:: prefix is needed, as without it the method would call itself without end.
GameObject& PageBuilder::Card(GameObject& parent, std::string_view name, const Placement& placement) const {
    GameObject& card = UiBuilder::Card(parent, name, placement);
    card.AddComponent<ShadowRecolor>();
    return card;
}

// The theme branch sets both colour and material, since the inverse material needs a white base.
// The other branch sets only the ink colour and leaves the material as it was.
void PageBuilder::Tint(engine::Graphic& graphic, ButtonLook on) const {
    if (on == ButtonLook::Theme) {
        graphic.SetColor({1, 1, 1, 1});
        graphic.SetMaterial(inverseMaterial);
    } else {
        graphic.SetColor(Look::Ink);
    }
}

engine::Text& PageBuilder::ThemeLabel(GameObject& parent, std::string_view name, const Placement& placement,
                                      const engine::LabelStyle& style) const {
    engine::Text& label = Label(parent, name, "", placement, style);
    // Runs after Label, so it overrides whatever colour the caller's style asked for.
    Tint(label, ButtonLook::Theme);
    return label;
}

engine::Text& PageBuilder::CachedLabel(int index, GameObject& parent, std::string_view name,
                                       const Placement& placement, const engine::LabelStyle& style) const {
    engine::Text& label = Label(parent, name, "", placement, style);
    // The index must name an existing slot. Using one index for two labels would leave only the
    // later one recorded.
    manager.CachedText.at(index) = label;
    return label;
}

engine::Button& PageBuilder::Bind(GameObject& object, GameAction action) const {
    engine::Button& button = MakeButton(object);
    // An empty std::function counts as false, so such a button is made without a listener and a
    // click runs no action.
    if (action) button.OnClick.AddListener<GameManager>(manager, std::move(action));
    return button;
}

LabeledButton PageBuilder::ButtonWith(GameObject& parent, std::string_view name, const Placement& placement,
                                      std::string text, GameAction action, ButtonLook look,
                                      std::string_view icon) const {
    // For the plain look this outer shape is only the outline: it takes the line colour, and the
    // face laid over it is inset by 2 units, leaving a 2-unit rim.
    GameObject& object = look == ButtonLook::Theme ? ThemeRounded(parent, name, placement)
                                                   : Rounded(parent, name, placement, Look::Line);
    // The face ignores taps so that they land on the outer object, which carries the button.
    if (look == ButtonLook::Plain)
        Rounded(object, "Face", Placement::Fill(2), Look::Card)
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
    engine::Button& button = Bind(object, std::move(action));
    // The icon spans 16 to 44 units from the left edge. With 40 units of room the text starts at 8
    // + 40 = 48, and the same inset on the right keeps it centred in the button.
    const float iconRoom = icon.empty() ? 0 : 40;
    if (!icon.empty())
        Tint(Picture(object, "Icon", Placement::At({0, 0.5f}, {Look::Margin, 0}, {28, 28}), icon), look);
    engine::Text& label =
        Label(object, "Text", std::move(text), Placement::Inset(8 + iconRoom, 4, 8 + iconRoom, 4),
              {.Size = Look::ButtonSize, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    Tint(label, look);
    return {button, label};
}

LabeledButton PageBuilder::CachedButton(int index, GameObject& parent, std::string_view name,
                                        const Placement& placement, GameAction action, ButtonLook look,
                                        std::string_view icon) const {
    // The text is passed empty because the label is filled through its CachedText slot.
    LabeledButton made = ButtonWith(parent, name, placement, "", std::move(action), look, icon);
    manager.CachedText.at(index) = made.Label;
    return made;
}

engine::Button& PageBuilder::IconButton(GameObject& parent, std::string_view name, const Placement& placement,
                                        std::string_view sprite, GameAction action,
                                        engine::Color tint) const {
    // A Group is used in place of a panel, and the Image added here is what the button shows;
    // preserving the aspect keeps the sprite from being stretched.
    GameObject& object = Group(parent, name, placement);
    auto& image = object.AddComponent<engine::Image>(std::string(sprite));
    image.SetColor(tint);
    image.SetPreserveAspect(true);
    return Bind(object, std::move(action));
}

engine::Button& PageBuilder::ThemeIconButton(GameObject& parent, std::string_view name,
                                             const Placement& placement, std::string_view sprite,
                                             GameAction action) const {
    // White replaces the default ink tint so that the inverse material decides the colour.
    engine::Button& button = IconButton(parent, name, placement, sprite, std::move(action), {1, 1, 1, 1});
    button.GetComponent<engine::Image>()->SetMaterial(inverseMaterial);
    return button;
}

engine::Button& PageBuilder::CheckRow(GameObject& parent, std::string_view name, const Placement& placement,
                                      int labelIndex, GameAction action) const {
    GameObject& row = Card(parent, name, placement);
    // The button sits on the row itself, so a tap on the label or beside the box counts too.
    engine::Button& button = Bind(row, std::move(action));
    // The box starts with the manager's empty sprite. It ends 16 units from the right edge and is
    // 32 wide, so it needs 48; the label's right inset of 16 + 44 = 60 leaves 12 between them.
    Picture(row, SceneName::Image, Placement::At({1, 0.5f}, {-Look::Margin, 0}, {32, 32}), manager.boxEmpty);
    CachedLabel(labelIndex, row, "Text", Placement::Inset(Look::Margin, 0, Look::Margin + 44, 0));
    return button;
}

GameObject& PageBuilder::SquaredPaper(GameObject& parent, std::string_view name, const Placement& placement,
                                      engine::Vector2 size, float cell) const {
    Placement placed = placement;
    // Only the size is replaced; anchors and position stay as the caller gave them.
    placed.Size = size;
    GameObject& paper = Group(parent, name, placed);
    // The cast drops a partial cell: 260 / 25 gives 10 columns, with the last line at 250. The
    // cell size must be above zero because it divides here.
    const int columns = static_cast<int>(size.x / cell);
    const int rows = static_cast<int>(size.y / cell);
    // The <= adds the closing line, so 10 columns get 11 lines, V0 to V10. The lines ignore taps
    // and leave them to what lies beneath.
    for (int i = 0; i <= columns; ++i)
        Panel(paper, "V" + std::to_string(i), Placement::Down(cell * static_cast<float>(i)), Look::GridLine)
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
    for (int i = 0; i <= rows; ++i)
        Panel(paper, "H" + std::to_string(i), Placement::Across(0, cell * static_cast<float>(i)),
              Look::GridLine)
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
    return paper;
}

engine::UILineRenderer& PageBuilder::Drawing(GameObject& parent, std::string_view name,
                                             const Placement& placement, std::vector<engine::Vector2> points,
                                             float thickness) const {
    auto& line = Group(parent, name, placement).AddComponent<engine::UILineRenderer>();
    // The points are taken by value and moved on, so a caller's temporary list isn't copied again
    // here.
    line.SetPoints(std::move(points));
    line.SetLineThickness(thickness);
    line.SetColor(Look::Pencil);
    // A drawing is decoration, so it must not take taps meant for a control it overlaps.
    line.SetRaycastTarget(false);
    return line;
}
