#include "game/screens/page_builder.h"

#include "engine/ui/button_press_animation.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/shadow.h"
#include "game/behaviours/shadow_recolor.h"
#include "game/screens/sprites.h"

using engine::GameObject;
using engine::Placement;

PageBuilder::PageBuilder(GameManager& manager, std::shared_ptr<engine::Material> themeMaterial,
                         std::shared_ptr<engine::Material> inverseMaterial)
    : manager(manager), themeMaterial(std::move(themeMaterial)), inverseMaterial(std::move(inverseMaterial)) {
}

GameObject& PageBuilder::Tag(GameObject& object, std::string tag) {
    object.SetTag(std::move(tag));
    return object;
}

GameObject& PageBuilder::Group(GameObject& parent, std::string name, const Placement& box) const {
    return engine::Place(parent, std::move(name), box).GetGameObject();
}

GameObject& PageBuilder::Panel(GameObject& parent, std::string name, const Placement& box,
                               engine::Color fill) const {
    GameObject& panel = Group(parent, std::move(name), box);
    panel.AddComponent<engine::Image>(fill);
    return panel;
}

GameObject& PageBuilder::ThemePanel(GameObject& parent, std::string name, const Placement& box) const {
    GameObject& panel = Panel(parent, std::move(name), box, {1, 1, 1, 1});
    panel.GetComponent<engine::Image>()->SetMaterial(themeMaterial);
    return panel;
}

GameObject& PageBuilder::Rounded(GameObject& parent, std::string name, const Placement& box,
                                 std::optional<engine::Color> fill) const {
    GameObject& panel = Group(parent, std::move(name), box);
    auto& image = panel.AddComponent<engine::Image>(std::string(Sprites::Panel), Sprites::PanelBorder);
    image.SetPixelsPerUnitMultiplier(Sprites::PanelPixelsPerUnit);
    image.SetColor(fill.value_or(engine::Color{1, 1, 1, 1}));
    if (!fill) image.SetMaterial(themeMaterial);
    return panel;
}

GameObject& PageBuilder::Card(GameObject& parent, std::string name, const Placement& box) const {
    GameObject& card = Rounded(parent, std::move(name), box, Look::Card);
    auto& shadow = card.AddComponent<engine::Shadow>();
    shadow.SetEffectDistance({0, -2});
    shadow.SetEffectColor(Look::Shade);
    card.AddComponent<ShadowRecolor>();
    return card;
}

void PageBuilder::Tint(engine::Graphic& graphic, ButtonLook on) const {
    if (on == ButtonLook::Theme) {
        graphic.SetColor({1, 1, 1, 1});
        graphic.SetMaterial(inverseMaterial);
    } else {
        graphic.SetColor(Look::Ink);
    }
}

engine::Image& PageBuilder::Picture(GameObject& parent, std::string name, const Placement& box,
                                    std::string sprite, engine::Color tint) const {
    auto& image = Group(parent, std::move(name), box).AddComponent<engine::Image>(std::move(sprite));
    image.SetColor(tint);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& PageBuilder::Label(GameObject& parent, std::string name, std::string text, const Placement& box,
                                 const LabelStyle& style) const {
    auto& label = Group(parent, std::move(name), box).AddComponent<engine::Text>(std::move(text), style.Size);
    label.SetBold(style.Bold);
    label.SetAlignment(style.Alignment);
    label.SetRaycastTarget(false);
    // A longer translation or a small window shrinks the text rather than hiding it.
    label.SetBestFit(true);
    if (style.OnTheme) {
        label.SetColor({1, 1, 1, 1});
        label.SetMaterial(inverseMaterial);
    } else {
        label.SetColor(style.Color);
    }
    return label;
}

engine::Text& PageBuilder::CachedLabel(int index, GameObject& parent, std::string name, const Placement& box,
                                       const LabelStyle& style) const {
    engine::Text& label = Label(parent, std::move(name), "", box, style);
    manager.CachedText.at(index) = label;
    return label;
}

engine::Button& PageBuilder::MakeButton(GameObject& object, GameAction action) const {
    auto& button = object.AddComponent<engine::Button>();
    if (action) Bind(button, std::move(action));
    return button;
}

void PageBuilder::Bind(engine::Button& button, GameAction action) const {
    button.OnClick.AddListener<GameManager>(manager, std::move(action));
}

void PageBuilder::AnimatePress(engine::Button& button) const {
    GameObject& object = button.GetGameObject();
    auto& animation = object.AddComponent<engine::ButtonPressAnimation>();
    animation.panel = object;
    auto& trigger = object.AddComponent<engine::PointerTrigger>();
    trigger.PointerDown.AddListener(animation, &engine::ButtonPressAnimation::PointerDown);
    trigger.PointerUp.AddListener(animation, &engine::ButtonPressAnimation::PointerUp);
}

LabeledButton PageBuilder::ButtonWith(GameObject& parent, std::string name, const Placement& box,
                                      std::string text, GameAction action, ButtonLook look,
                                      std::string_view icon) const {
    GameObject& object = look == ButtonLook::Theme ? Rounded(parent, std::move(name), box, std::nullopt)
                                                   : Rounded(parent, std::move(name), box, Look::Line);
    if (look == ButtonLook::Plain)
        Rounded(object, "Face", Placement::Fill(2), Look::Card)
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
    engine::Button& button = MakeButton(object, std::move(action));
    AnimatePress(button);
    const float iconRoom = icon.empty() ? 0 : 40;
    if (!icon.empty())
        Tint(
            Picture(object, "Icon", Placement::At({0, 0.5f}, {Look::Margin, 0}, {28, 28}), std::string(icon)),
            look);
    LabelStyle style{.Size = Look::ButtonSize, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter};
    engine::Text& label =
        Label(object, "Text", std::move(text), Placement::Inset(8 + iconRoom, 4, 8 + iconRoom, 4), style);
    Tint(label, look);
    return {button, label};
}

LabeledButton PageBuilder::CachedButton(int index, GameObject& parent, std::string name, const Placement& box,
                                        GameAction action, ButtonLook look, std::string_view icon) const {
    LabeledButton made = ButtonWith(parent, std::move(name), box, "", std::move(action), look, icon);
    manager.CachedText.at(index) = made.Label;
    return made;
}

engine::Button& PageBuilder::IconButton(GameObject& parent, std::string name, const Placement& box,
                                        std::string sprite, GameAction action, engine::Color tint) const {
    GameObject& object = Group(parent, std::move(name), box);
    auto& image = object.AddComponent<engine::Image>(std::move(sprite));
    image.SetColor(tint);
    image.SetPreserveAspect(true);
    engine::Button& button = MakeButton(object, std::move(action));
    AnimatePress(button);
    return button;
}

engine::Button& PageBuilder::CheckRow(GameObject& parent, std::string name, const Placement& box,
                                      int labelIndex, GameAction action) const {
    GameObject& row = Card(parent, std::move(name), box);
    engine::Button& button = MakeButton(row, std::move(action));
    Picture(row, "Image", Placement::At({1, 0.5f}, {-Look::Margin, 0}, {32, 32}), manager.boxEmpty);
    AnimatePress(button);
    CachedLabel(labelIndex, row, "Text", Placement::Inset(Look::Margin, 0, Look::Margin + 44, 0));
    return button;
}

GameObject& PageBuilder::SquaredPaper(GameObject& parent, std::string name, const Placement& box,
                                      engine::Vector2 size, float cell) const {
    Placement placed = box;
    placed.Size = size;
    GameObject& paper = Group(parent, std::move(name), placed);
    const int columns = static_cast<int>(size.x / cell);
    const int rows = static_cast<int>(size.y / cell);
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

engine::UILineRenderer& PageBuilder::Drawing(GameObject& parent, std::string name, const Placement& box,
                                             std::vector<engine::Vector2> points, float thickness) const {
    auto& line = Group(parent, std::move(name), box).AddComponent<engine::UILineRenderer>();
    line.SetPoints(std::move(points));
    line.SetLineThickness(thickness);
    line.SetColor(Look::Pencil);
    line.SetRaycastTarget(false);
    return line;
}
