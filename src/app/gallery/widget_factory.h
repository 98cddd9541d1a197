#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/material.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "game/screens/look.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Makes the gallery's widgets in the game's colours: the accent material that every coloured control
// shares, dark text on light panels, controls at least 44 units tall.
class WidgetFactory : public engine::UiBuilder {
  public:
    static constexpr engine::UiStyle Style{
        .Ink = Look::Ink, .Card = Look::Card, .Line = Look::Line, .Shade = {0, 0, 0, 0.25f}, .BodySize = 18};
    // Space kept between a page's edges and its widgets, and between widgets side by side.
    static constexpr float Margin = 20;
    static constexpr float Gap = 10;
    // A row `top` units below the parent's top edge across the part `from`..`to` of its width.
    static engine::Placement Row(float top, float height, float from = 0, float to = 1) {
        return engine::Placement::Column(top, height, from, to, Gap, Margin);
    }

    explicit WidgetFactory(std::shared_ptr<engine::Material> accent)
        : engine::UiBuilder(Style), accent(std::move(accent)) {}

    const std::shared_ptr<engine::Material>& Accent() const { return accent; }

    // A tinted accent button with a centred white label and the press animation.
    engine::Button& TextButton(engine::GameObject& parent, std::string_view name, std::string label,
                               const engine::Placement& placement) const;
    // Background track, accent fill and a round handle.
    engine::Slider& Slider(engine::GameObject& parent, std::string_view name,
                           const engine::Placement& placement) const;
    // A one-line text field on a white card, with a grey placeholder while it is empty.
    engine::InputField& TextField(engine::GameObject& parent, std::string_view name, std::string placeholder,
                                  const engine::Placement& placement) const;
    // A white card showing the chosen option, with an arrow that says it opens.
    engine::Dropdown& Choice(engine::GameObject& parent, std::string_view name,
                             std::vector<std::string> options, const engine::Placement& placement) const;
    // A vertical scroll view: a masked viewport and a content column of `rows` entries, each a button.
    engine::ScrollRect& List(engine::GameObject& parent, std::string_view name,
                             const engine::Placement& placement, int rows, float rowHeight) const;

  private:
    std::shared_ptr<engine::Material> accent;
};
