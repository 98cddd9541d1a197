#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/game_manager.h"
#include "game/screens/look.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a button of the screen does: one action of the running GameManager.
using GameAction = std::function<void(GameManager&)>;

struct LabelStyle {
    float Size = Look::BodySize;
    bool Bold = false;
    engine::TextAnchor Alignment = engine::TextAnchor::MiddleLeft;
    engine::Color Color = Look::Ink;
    // Text on the theme colour takes the inverse material, black or white as the theme needs.
    bool OnTheme = false;
};

enum class ButtonLook {
    // Filled with the theme colour.
    Theme,
    // White with a thin outline.
    Plain,
};

struct LabeledButton {
    engine::Button& Control;
    engine::Text& Label;
};

// The small API the page files build the game screen with: placed objects, panels, labels and buttons
// in the screen's one look, bound to GameManager's actions.
class PageBuilder {
  public:
    PageBuilder(GameManager& manager, std::shared_ptr<engine::Material> themeMaterial,
                std::shared_ptr<engine::Material> inverseMaterial);

    GameManager& Manager() const { return manager; }
    const std::shared_ptr<engine::Material>& ThemeMaterial() const { return themeMaterial; }
    const std::shared_ptr<engine::Material>& InverseMaterial() const { return inverseMaterial; }

    // An object with a rectangle and nothing drawn.
    engine::GameObject& Group(engine::GameObject& parent, std::string name,
                              const engine::Placement& box) const;
    // A rectangle of one colour.
    engine::GameObject& Panel(engine::GameObject& parent, std::string name, const engine::Placement& box,
                              engine::Color fill) const;
    // A panel in the theme colour.
    engine::GameObject& ThemePanel(engine::GameObject& parent, std::string name,
                                   const engine::Placement& box) const;
    // A panel with rounded corners; in the theme colour when `fill` is absent.
    engine::GameObject& Rounded(engine::GameObject& parent, std::string name, const engine::Placement& box,
                                std::optional<engine::Color> fill) const;
    // A white card with rounded corners and a soft shadow.
    engine::GameObject& Card(engine::GameObject& parent, std::string name,
                             const engine::Placement& box) const;
    engine::Image& Picture(engine::GameObject& parent, std::string name, const engine::Placement& box,
                           std::string sprite, engine::Color tint = Look::Ink) const;
    engine::Text& Label(engine::GameObject& parent, std::string name, std::string text,
                        const engine::Placement& box, const LabelStyle& style = {}) const;
    // A label whose text the language tables give: CachedText[index] of the controller.
    engine::Text& CachedLabel(int index, engine::GameObject& parent, std::string name,
                              const engine::Placement& box, const LabelStyle& style = {}) const;

    // A button with a centred label named "Text", and an icon at its left when one is named.
    LabeledButton ButtonWith(engine::GameObject& parent, std::string name, const engine::Placement& box,
                             std::string text, GameAction action, ButtonLook look = ButtonLook::Theme,
                             std::string_view icon = {}) const;
    // The same with its label from CachedText[index].
    LabeledButton CachedButton(int index, engine::GameObject& parent, std::string name,
                               const engine::Placement& box, GameAction action,
                               ButtonLook look = ButtonLook::Theme, std::string_view icon = {}) const;
    // A square button that shows a sprite.
    engine::Button& IconButton(engine::GameObject& parent, std::string name, const engine::Placement& box,
                               std::string sprite, GameAction action, engine::Color tint = Look::Ink) const;
    // A full-width row with a tick box (child "Image") and a label, the whole row tappable.
    engine::Button& CheckRow(engine::GameObject& parent, std::string name, const engine::Placement& box,
                             int labelIndex, GameAction action) const;

    // Squared paper: grid lines `cell` units apart over a rectangle of `size`, placed by `box`.
    engine::GameObject& SquaredPaper(engine::GameObject& parent, std::string name,
                                     const engine::Placement& box, engine::Vector2 size, float cell) const;
    // A polyline in pencil colour; points in the object's units from its bottom left.
    engine::UILineRenderer& Drawing(engine::GameObject& parent, std::string name,
                                    const engine::Placement& box, std::vector<engine::Vector2> points,
                                    float thickness) const;

    void Bind(engine::Button& button, GameAction action) const;
    // Gives the button's own graphic the shrink-on-press animation.
    void AnimatePress(engine::Button& button) const;

    static engine::GameObject& Tag(engine::GameObject& object, std::string tag);

  private:
    engine::Button& MakeButton(engine::GameObject& object, GameAction action) const;
    // Tints a white glyph or shape: with the inverse material on the theme colour, in ink elsewhere.
    void Tint(engine::Graphic& graphic, ButtonLook on) const;

    GameManager& manager;
    std::shared_ptr<engine::Material> themeMaterial;
    std::shared_ptr<engine::Material> inverseMaterial;
};
