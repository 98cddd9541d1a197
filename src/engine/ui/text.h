#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

#include <string>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A label: UTF-8 text laid out in the object's rectangle, with the rich-text tags <b>, <size=N> and
// <color=#RRGGBB>. Sizes are canvas units; the text is measured by the backend's fonts at the size drawn.
class Text final : public Cloneable<Text, Graphic> {
  public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 14);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    // Truncate leaves out the lines that do not fit the rectangle's height.
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    // Multiplies the distance between lines.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    // When off, tags are shown as typed.
    bool SupportRichText() const { return supportRichText; }
    void SetSupportRichText(bool value);

    // Width of the widest line when nothing wraps, in the object's units.
    float PreferredWidth() const;
    // Height of every line when wrapped to the rectangle's width (or not wrapped, as set).
    float PreferredHeight() const;
    // Whether every line is within the rectangle, both across and down. Text that cannot be measured
    // (no fonts yet) does not count as fitting.
    bool Fits() const;
    // The lines as drawn in the current rectangle.
    const TextLayout& Layout() const;

    void Draw(DrawContext& context) const override;

  private:
    struct CachedLayout {
        TextLayout layout;
        unsigned long version = 0;
        float maxWidth = 0;
        float pixelsPerUnit = 0;
        const IFontMetrics* metrics = nullptr;
        bool valid = false;
    };

    const std::vector<TextSpan>& Spans() const;
    const TextLayout& LayoutFor(CachedLayout& cache, IFontMetrics* metrics, float maxWidth,
                                float pixelsPerUnit) const;
    IFontMetrics* FindMetrics() const;
    // Window pixels per unit of this label: text is measured at the size it is drawn.
    static float PixelsPerUnit(const RectTransform* transform, const Canvas* canvas);
    float PixelsPerUnit() const;
    float WrapWidth(const RectTransform* transform) const;

    std::string text;
    float fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;

    mutable std::vector<TextSpan> spans;
    mutable unsigned long spansVersion = 0;
    mutable bool spansValid = false;
    mutable CachedLayout wrapped;
    mutable CachedLayout unwrapped;
};

} // namespace engine
