#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/material.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <vector>

// Makes the gallery's widgets in one look: the accent material that every coloured control shares, dark
// text on light panels, controls at least 44 units tall.
class WidgetFactory {
  public:
    static constexpr engine::Color Ink{0.13f, 0.15f, 0.18f, 1};
    static constexpr engine::Color Paper{0.96f, 0.96f, 0.94f, 1};
    static constexpr engine::Color Card{1, 1, 1, 1};
    static constexpr engine::Color Muted{0.8f, 0.82f, 0.85f, 1};
    static constexpr float BodySize = 18;

    // Space kept between a page's edges and its widgets, and between widgets side by side.
    static constexpr float Margin = 20;
    static constexpr float Gap = 10;
    // A row `top` units below the parent's top edge across the part `from`..`to` of its width.
    static engine::Placement Row(float top, float height, float from = 0, float to = 1) {
        return engine::Placement::Column(top, height, from, to, Gap, Margin);
    }

    explicit WidgetFactory(std::shared_ptr<engine::Material> accent) : accent(std::move(accent)) {}

    const std::shared_ptr<engine::Material>& Accent() const { return accent; }

    engine::GameObject& Panel(engine::GameObject& parent, std::string name,
                              const engine::Placement& placement, engine::Color color) const;
    engine::Text& Label(engine::GameObject& parent, std::string name, std::string text,
                        const engine::Placement& placement, float size = BodySize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) const;
    // A tinted accent button with a centred white label and the press animation.
    engine::Button& Button(engine::GameObject& parent, std::string name, std::string label,
                           const engine::Placement& placement) const;
    // Background track, accent fill and a round handle.
    engine::Slider& Slider(engine::GameObject& parent, std::string name,
                           const engine::Placement& placement) const;
    // A one-line text field on a white card, with a grey placeholder while it is empty.
    engine::InputField& TextField(engine::GameObject& parent, std::string name, std::string placeholder,
                                  const engine::Placement& placement) const;
    // A white card showing the chosen option, with an arrow that says it opens.
    engine::Dropdown& Choice(engine::GameObject& parent, std::string name, std::vector<std::string> options,
                             const engine::Placement& placement) const;
    // A vertical scroll view: a masked viewport and a content column of `rows` entries, each a button.
    engine::ScrollRect& List(engine::GameObject& parent, std::string name, const engine::Placement& placement,
                             int rows, float rowHeight) const;

  private:
    std::shared_ptr<engine::Material> accent;
};
