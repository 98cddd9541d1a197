#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rich_text.h"

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A run of one style on one line; x and width in canvas units from the line's left end.
struct TextRun {
    std::string text;
    TextStyle style;
    float x = 0;
    float width = 0;
    float height = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;
};

struct TextLayoutSettings {
    // Lines break between words to stay within this width; infinity keeps each paragraph on one line.
    float maxWidth = std::numeric_limits<float>::infinity();
    // Multiplies the distance between lines.
    float lineSpacing = 1;
    // Window pixels per canvas unit: text is measured at the size it is drawn.
    float pixelsPerUnit = 1;
};

// Styled text broken into lines. A word wider than the line stays whole on a line of its own and sticks
// out, so the overflow can be seen and reported rather than cut.
class TextLayout {
  public:
    TextLayout() = default;
    TextLayout(std::span<const TextSpan> spans, IFontMetrics& metrics, const TextLayoutSettings& settings);
    // Lines already broken (and perhaps cut short) elsewhere.
    explicit TextLayout(std::vector<TextLine> lines);

    const std::vector<TextLine>& Lines() const { return lines; }
    // The lines from the first on that fit one under another within `height`.
    std::span<const TextLine> LeadingLines(float height) const;
    // The widest line.
    float Width() const { return width; }
    float Height() const { return height; }

  private:
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
};

} // namespace engine
