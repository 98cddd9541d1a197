#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text.h"

#include <optional>
#include <string_view>

namespace engine {

// The look a UiBuilder gives what it makes: the colours of text, cards and outlines, the cards' shadow, the
// body type size and the sprite of a rounded panel.
struct UiStyle {
    Color Ink{0, 0, 0, 1};
    Color Card{1, 1, 1, 1};
    Color Line{0.5f, 0.5f, 0.5f, 1};
    Color Shade{0, 0, 0, 0.25f};
    Vector2 ShadeOffset{0, -2};
    float BodySize = 20;
    // A label too long for its box shrinks rather than being cut short.
    bool ShrinkTextToFit = false;
    // A rounded panel: this nine-sliced sprite at this many sprite pixels per unit; none, a plain rectangle.
    std::string_view RoundedSprite{};
    SliceBorder RoundedBorder{};
    float RoundedPixelsPerUnit = 1;
};

// How one label reads; what is left out comes from the style.
struct LabelStyle {
    std::optional<float> Size{};
    bool Bold = false;
    TextAnchor Alignment = TextAnchor::MiddleLeft;
    std::optional<engine::Color> Color{};
};

} // namespace engine
