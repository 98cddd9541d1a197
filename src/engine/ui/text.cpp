/*
 * Lays out, measures and draws a label. Truncating labels go through FittedFor, which fits the
 * text to the rectangle, and overflowing ones go through LayoutFor. Both build on the parsed spans
 * and keep their last result in mutable caches, so const queries can fill them. Queries measure
 * with the UI system's metrics, while Draw measures with the renderer it is given.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace engine {

namespace {

// Rounding in the font's measurements must not turn a label that fits into one that does not.
constexpr float fitTolerance = 0.01f;

// An equal value returns before SetDirty, so setting the same text every frame causes no rebuild.
template <class T>
void Assign(Graphic& graphic, T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    graphic.SetDirty();
}

bool Blank(const std::string& text) {
    // An empty string counts as blank, but a line break does not.
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

Text::Text(std::string text, float fontSize) : text(std::move(text)), fontSize(fontSize) {}

void Text::SetText(std::string value) {
    Assign(*this, text, std::move(value));
}
void Text::SetFontSize(float value) {
    // Zero and negative sizes are ignored, since best fit divides by the font size.
    if (value > 0) Assign(*this, fontSize, value);
}
void Text::SetBold(bool value) {
    Assign(*this, bold, value);
}
void Text::SetAlignment(TextAnchor value) {
    Assign(*this, alignment, value);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    Assign(*this, horizontalOverflow, value);
}
void Text::SetVerticalOverflow(VerticalWrapMode value) {
    Assign(*this, verticalOverflow, value);
}
void Text::SetLineSpacing(float value) {
    // Draw divides by the spacing, so it must stay above zero.
    if (value > 0) Assign(*this, lineSpacing, value);
}
void Text::SetSupportRichText(bool value) {
    Assign(*this, supportRichText, value);
}
void Text::SetBestFit(bool value) {
    Assign(*this, bestFit, value);
}
float Text::MinFontSize() const {
    // A floor above the font size is capped to it, so best fit never enlarges text. With none set,
    // a size of 20 gives a floor of 12.
    return minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize * DefaultMinFontShare;
}
void Text::SetMinFontSize(float value) {
    if (value > 0) Assign(*this, minFontSize, value);
}

const std::vector<TextSpan>& Text::Spans() const {
    // Parses again only when the version has moved on. The returned reference shows the new spans
    // after the next parse, so callers should not hold on to it.
    if (spansValid && spansVersion == Version()) return spans;
    const TextStyle base{fontSize, bold, std::nullopt};
    if (supportRichText)
        spans = ParseRichText(text, base);
    else
        spans = {TextSpan{text, base}};
    spansVersion = Version();
    spansValid = true;
    return spans;
}

IFontMetrics* Text::FindMetrics() const {
    const UiSystem* ui = UiSystem::Find(*this);
    return ui ? ui->Metrics() : nullptr;
}

float Text::PixelsPerUnit(const RectTransform* transform, const Canvas* canvas) {
    if (!transform || !canvas) return 1;
    // The absolute value keeps a mirrored label measurable, and a scale of zero falls back to 1 so
    // that the fonts are not asked for a size of zero.
    const float pixels = canvas->ScaleFactor() * std::abs(transform->WorldScale().y);
    return pixels > 0 ? pixels : 1;
}

float Text::PixelsPerUnit() const {
    const RectTransform* transform = GetRectTransform();
    return PixelsPerUnit(transform, transform ? transform->GetCanvas() : nullptr);
}

float Text::WrapWidth(const RectTransform* transform) const {
    if (horizontalOverflow == HorizontalWrapMode::Overflow || !transform)
        return std::numeric_limits<float>::infinity();
    return transform->GetRect().width;
}

const TextLayout& Text::LayoutFor(CachedLayout& cache, IFontMetrics* metrics, float maxWidth,
                                  float pixelsPerUnit) const {
    // Without metrics the callers still need something to refer to, so they share one empty
    // layout, which is not cached.
    static const TextLayout nothing;
    if (!metrics) return nothing;
    // Everything the layout depends on is compared. The metrics belong to the key because Draw and
    // the queries may measure with different ones.
    if (cache.valid && cache.version == Version() && cache.maxWidth == maxWidth &&
        cache.pixelsPerUnit == pixelsPerUnit && cache.metrics == metrics)
        return cache.layout;
    cache.layout = TextLayout(Spans(), *metrics, {maxWidth, lineSpacing, pixelsPerUnit});
    cache.version = Version();
    cache.maxWidth = maxWidth;
    cache.pixelsPerUnit = pixelsPerUnit;
    cache.metrics = metrics;
    cache.valid = true;
    return cache.layout;
}

float Text::PreferredWidth() const {
    // Has a cache of its own, so asking for the width does not throw away the wrapped layout.
    return LayoutFor(unwrapped, FindMetrics(), std::numeric_limits<float>::infinity(), PixelsPerUnit())
        .Width();
}

float Text::PreferredHeight() const {
    // Measures at the authored size even for a truncating label, so the result can be taller than
    // the rectangle.
    return LayoutFor(wrapped, FindMetrics(), WrapWidth(GetRectTransform()), PixelsPerUnit()).Height();
}

const FittedText& Text::FittedFor(IFontMetrics* metrics, const RectTransform* transform,
                                  float pixelsPerUnit) const {
    static const FittedText nothing;
    if (!metrics || !transform) return nothing;
    // Only the size of the rectangle enters the key, so a label that merely moves keeps its fit.
    const Rect rect = transform->GetRect();
    const Vector2 box{rect.width, rect.height};
    if (fit.valid && fit.version == Version() && fit.box == box && fit.pixelsPerUnit == pixelsPerUnit &&
        fit.metrics == metrics)
        return fit.fitted;
    TextFitSettings settings{{WrapWidth(transform), lineSpacing, pixelsPerUnit}, box, 1};
    // Without best fit the smallest scale stays 1 and the text is only cut. A size of 20 with a
    // floor of 12 allows shrinking to 0.6.
    if (bestFit) settings.MinScale = MinFontSize() / fontSize;
    fit.fitted = FitText(Spans(), *metrics, settings);
    fit.version = Version();
    fit.box = box;
    fit.pixelsPerUnit = pixelsPerUnit;
    fit.metrics = metrics;
    fit.valid = true;
    return fit.fitted;
}

const TextLayout& Text::Layout() const {
    const RectTransform* transform = GetRectTransform();
    if (FitsToBox()) return FittedFor(FindMetrics(), transform, PixelsPerUnit()).Layout;
    return LayoutFor(wrapped, FindMetrics(), WrapWidth(transform), PixelsPerUnit());
}

bool Text::Fits() const {
    const RectTransform* transform = GetRectTransform();
    IFontMetrics* metrics = FindMetrics();
    // When nothing can be measured, only a blank label fits, as it has nothing to show.
    if (!transform || !metrics) return Blank(text);
    if (FitsToBox()) return !FittedFor(metrics, transform, PixelsPerUnit()).Truncated;
    const TextLayout& layout = LayoutFor(wrapped, metrics, WrapWidth(transform), PixelsPerUnit());
    const Rect rect = transform->GetRect();
    // The tolerance lets a width of 100.005 pass in a rectangle 100 wide.
    return layout.Width() <= rect.width + fitTolerance && layout.Height() <= rect.height + fitTolerance;
}

bool Text::IsTruncated() const {
    // An overflowing label is never cut, so it is not fitted just to answer this.
    return FitsToBox() && FittedFor(FindMetrics(), GetRectTransform(), PixelsPerUnit()).Truncated;
}

float Text::FittedScale() const {
    if (!FitsToBox()) return 1;
    return FittedFor(FindMetrics(), GetRectTransform(), PixelsPerUnit()).Scale;
}

Rect Text::DrawnBounds() const {
    const RectTransform* transform = GetRectTransform();
    if (!transform) return {};
    const TextLayout& layout = Layout();
    const Rect rect = transform->GetRect();
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, so its column is 2 and
    // its row is 1. Reordering the enum would break this here and in Draw.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    float left = rect.x;
    if (column == 1) left += (rect.width - layout.Width()) / 2;
    if (column == 2) left += rect.width - layout.Width();
    // The y axis runs upwards, so the block hangs down from its top edge. Centring 40 units of
    // text in a height of 100 lowers the top by 30; text taller than the rectangle sticks out
    // equally above and below.
    float top = rect.Max().y;
    if (row == 1) top -= (rect.height - layout.Height()) / 2;
    if (row == 2) top = rect.y + layout.Height();
    return {left, top - layout.Height(), layout.Width(), layout.Height()};
}

void Text::Draw(DrawContext& context) const {
    if (!context.renderer) return;
    const RectTransform& transform = context.transform;
    const float pixelsPerUnit = PixelsPerUnit(&transform, &context.canvas);
    // The layout refers to a cache entry, so nothing in this method may ask for another layout
    // while it is in use.
    const TextLayout& layout =
        FitsToBox() ? FittedFor(context.renderer, &transform, pixelsPerUnit).Layout
                  : LayoutFor(wrapped, context.renderer, WrapWidth(&transform), pixelsPerUnit);
    const Rect rect = transform.GetRect();
    const Vector2 origin = transform.WorldPosition();
    const Vector2 scale = transform.WorldScale();
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;

    // A fitted layout holds only the lines shown, aligned as a block where the alignment puts them.
    const std::span<const TextLine> lines(layout.Lines());
    float height = 0;
    for (const TextLine& line : lines) height += line.height;
    float top = rect.Max().y;
    if (row == 1) top -= (rect.height - height) / 2;
    if (row == 2) top = rect.y + height;

    for (const TextLine& line : lines) {
        const float lineTop = top;
        top -= line.height;
        float left = rect.x;
        // Each line is aligned by its own width: a line of 120 in a rectangle of 200 starts 40 in
        // when centred.
        if (column == 1) left += (rect.width - line.width) / 2;
        if (column == 2) left += rect.width - line.width;
        // Smaller runs sit on the line's bottom, so the words of one line share a baseline.
        const float unspaced = line.height / lineSpacing;
        for (const TextRun& run : line.runs) {
            // Skipping a blank run leaves its gap intact, because the runs after it carry their
            // own x.
            if (Blank(run.text)) continue;
            // A colour from a tag replaces the label's own, but the material and the inherited
            // alpha still apply to it, so tagged words fade with the rest.
            Color color = run.style.color.value_or(GetColor());
            if (GetMaterial()) color = color * GetMaterial()->GetColor();
            color.a *= context.alpha;
            if (color.a <= 0) continue;
            const Vector2 local{left + run.x, lineTop - (unspaced - run.height)};
            // The local position is relative to the pivot, so it is scaled first and then added to
            // the pivot's world position.
            const Vector2 position = context.canvas.CanvasToWindow(origin + local.Scale(scale));
            // The size goes out in window pixels, matching what was measured: 14 units at 2 pixels
            // per unit are drawn at 28.
            context.commands.push_back(
                TextCommand{run.text, position, run.style.size * pixelsPerUnit, run.style.bold, color});
        }
    }
}

} // namespace engine
