#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_fit.h"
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
    // Truncate keeps the lines that fit the rectangle and cuts the last one shown short with an ellipsis;
    // at least the first line always shows.
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    // A truncating label that does not fit first shrinks, in whole sizes, down to MinFontSize.
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool value);
    // The floor of best fit; by default DefaultMinFontShare of the font size.
    float MinFontSize() const;
    void SetMinFontSize(float value);
    static constexpr float DefaultMinFontShare = 0.6f;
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
    // Whether the whole text is shown within the rectangle, both across and down, at the authored size or
    // one that best fit chose. Text that cannot be measured (no fonts yet) does not count as fitting.
    bool Fits() const;
    // Whether an ellipsis stands for text left out.
    bool IsTruncated() const;
    // The share of the authored sizes drawn, below 1 when best fit shrank the text.
    float FittedScale() const;
    // The lines as drawn in the current rectangle.
    const TextLayout& Layout() const;
    // Where the drawn lines lie, in the rectangle's units relative to the pivot (compare with GetRect()).
    Rect DrawnBounds() const;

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
    const FittedText& FittedFor(IFontMetrics* metrics, const RectTransform* transform,
                                float pixelsPerUnit) const;
    // A truncating label is fitted to its box; an overflowing one is drawn as laid out.
    bool FitsToBox() const { return verticalOverflow == VerticalWrapMode::Truncate; }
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
    bool bestFit = false;
    float minFontSize = 0;

    mutable std::vector<TextSpan> spans;
    mutable unsigned long spansVersion = 0;
    mutable bool spansValid = false;
    mutable CachedLayout wrapped;
    mutable CachedLayout unwrapped;
    struct CachedFit {
        FittedText fitted;
        unsigned long version = 0;
        Vector2 box;
        float pixelsPerUnit = 0;
        const IFontMetrics* metrics = nullptr;
        bool valid = false;
    };
    mutable CachedFit fit;
};

} // namespace engine
