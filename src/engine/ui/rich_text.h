#pragma once

#include "engine/math/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The look of a run of text. Size is in canvas units; a colour is present only where a tag set one.
struct TextStyle {
    float size = 14;
    bool bold = false;
    std::optional<Color> color;
    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    std::string text;
    TextStyle style;
    bool operator==(const TextSpan&) const = default;
};

// Splits text marked with <b>, <size=N> (or <size="N">, N above 0 and at most 512) and <color=#RRGGBB> (or
// #RRGGBBAA), each with its closing tag, into runs of one style. A tag that is unknown, malformed or without
// its partner stays in the text as typed, so a stray "<" in a player's name still shows.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base);

} // namespace engine
