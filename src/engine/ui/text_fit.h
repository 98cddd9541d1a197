#pragma once

#include "engine/math/vector2.h"
#include "engine/render/renderer.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

#include <span>

namespace engine {

// A label's text as it is shown in its box: at the largest size from its own down to `MinScale` of it at
// which every line fits; when even the smallest does not fit, the lines that fit at that size with the
// last one cut short by an ellipsis. Something always shows: a box too low for one line keeps the first.
struct FittedText {
    TextLayout Layout;
    // The share of the authored sizes drawn, 1 when nothing had to shrink.
    float Scale = 1;
    bool Truncated = false;
};

struct TextFitSettings {
    TextLayoutSettings Layout;
    Vector2 Box;
    // The smallest share of the authored size the text may shrink to; 1 keeps the size and only cuts.
    float MinScale = 1;
};

FittedText FitText(std::span<const TextSpan> spans, IFontMetrics& metrics, const TextFitSettings& settings);

// The text that is left out where a line is cut short.
inline constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

} // namespace engine
