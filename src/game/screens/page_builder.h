#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/game_manager.h"
#include "game/screens/look.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a button of the screen does: one action of the running GameManager.
using GameAction = std::function<void(GameManager&)>;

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

// What the page files build the game screen with: the toolkit's pieces in the game's look, and the game's
// own: labels from the language tables, buttons bound to GameManager's actions, the theme colour.
class PageBuilder : public engine::UiBuilder {
  public:
    PageBuilder(GameManager& manager, std::shared_ptr<engine::Material> themeMaterial,
                std::shared_ptr<engine::Material> inverseMaterial);

    GameManager& Manager() const { return manager; }
    const std::shared_ptr<engine::Material>& ThemeMaterial() const { return themeMaterial; }
    const std::shared_ptr<engine::Material>& InverseMaterial() const { return inverseMaterial; }

    // Page `page` of the game screen ("Page_k"), filling the pages' area.
    engine::GameObject& Page(engine::GameObject& pages, int page) const;
    // A panel in the theme colour.
    engine::GameObject& ThemePanel(engine::GameObject& parent, std::string_view name,
                                   const engine::Placement& placement) const;
    // A rounded panel in the theme colour.
    engine::GameObject& ThemeRounded(engine::GameObject& parent, std::string_view name,
                                     const engine::Placement& placement) const;
    // A card whose shadow follows the theme.
    engine::GameObject& Card(engine::GameObject& parent, std::string_view name,
                             const engine::Placement& placement) const;
    // A label on the theme colour, in black or white as the theme needs.
    engine::Text& ThemeLabel(engine::GameObject& parent, std::string_view name,
                             const engine::Placement& placement, const engine::LabelStyle& style) const;
    // A label whose text the language tables give: CachedText[index] of the controller.
    engine::Text& CachedLabel(int index, engine::GameObject& parent, std::string_view name,
                              const engine::Placement& placement, const engine::LabelStyle& style = {}) const;

    // A button with a centred label named "Text", and an icon at its left when one is named.
    LabeledButton ButtonWith(engine::GameObject& parent, std::string_view name,
                             const engine::Placement& placement, std::string text, GameAction action,
                             ButtonLook look = ButtonLook::Theme, std::string_view icon = {}) const;
    // The same with its label from CachedText[index].
    LabeledButton CachedButton(int index, engine::GameObject& parent, std::string_view name,
                               const engine::Placement& placement, GameAction action,
                               ButtonLook look = ButtonLook::Theme, std::string_view icon = {}) const;
    // A square button that shows a sprite.
    engine::Button& IconButton(engine::GameObject& parent, std::string_view name,
                               const engine::Placement& placement, std::string_view sprite, GameAction action,
                               engine::Color tint = Look::Ink) const;
    // An icon button on the theme colour, its sprite black or white as the theme needs.
    engine::Button& ThemeIconButton(engine::GameObject& parent, std::string_view name,
                                    const engine::Placement& placement, std::string_view sprite,
                                    GameAction action) const;
    // A full-width row with a tick box (child "Image") and a label, the whole row tappable.
    engine::Button& CheckRow(engine::GameObject& parent, std::string_view name,
                             const engine::Placement& placement, int labelIndex, GameAction action) const;

    // Squared paper: grid lines `cell` units apart over a rectangle of `size`, placed by `placement`.
    engine::GameObject& SquaredPaper(engine::GameObject& parent, std::string_view name,
                                     const engine::Placement& placement, engine::Vector2 size,
                                     float cell) const;
    // A polyline in pencil colour; points in the object's units from its bottom left.
    engine::UILineRenderer& Drawing(engine::GameObject& parent, std::string_view name,
                                    const engine::Placement& placement, std::vector<engine::Vector2> points,
                                    float thickness) const;

    // A button that runs `action` when clicked, shrinking while pressed.
    engine::Button& Bind(engine::GameObject& object, GameAction action) const;

    static engine::GameObject& Tag(engine::GameObject& object, std::string_view tag);

  private:
    // Tints a white glyph or shape: with the inverse material on the theme colour, in ink elsewhere.
    void Tint(engine::Graphic& graphic, ButtonLook on) const;

    GameManager& manager;
    std::shared_ptr<engine::Material> themeMaterial;
    std::shared_ptr<engine::Material> inverseMaterial;
};
