/*
 * Shrinks styled text in whole-number steps until it fits a box, and shortens it with an ellipsis
 * when the smallest allowed size is still too big. Each trial scales a copy of the spans and
 * breaks the lines afresh, so a smaller size may also wrap differently. The cutting works on the
 * finished lines of the last trial and measures in the same pixels per unit as the layout did.
 */
#include "engine/ui/text_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

// Rounding in the font's measurements must not turn a label that fits into one that does not.
constexpr float tolerance = 0.01f;

bool Fits(const TextLayout& layout, Vector2 box) {
    return layout.Width() <= box.x + tolerance && layout.Height() <= box.y + tolerance;
}

// Yields 0 for no spans. FitText counts its whole sizes in this span; the others keep their
// proportion to it.
float LargestSize(std::span<const TextSpan> spans) {
    float largest = 0;
    for (const TextSpan& span : spans) largest = std::max(largest, span.style.size);
    return largest;
}

TextLayout LayoutAt(std::span<const TextSpan> spans, float scale, IFontMetrics& metrics,
                    const TextLayoutSettings& settings) {
    std::vector<TextSpan> scaled(spans.begin(), spans.end());
    for (TextSpan& span : scaled) span.style.size *= scale;
    return TextLayout(scaled, metrics, settings);
}

class LineCutter {
  public:
    LineCutter(IFontMetrics& metrics, float pixelsPerUnit) : metrics(metrics), pixelsPerUnit(pixelsPerUnit) {}

    // Drops characters from the end until the rest and an ellipsis fit `width`; the ellipsis alone when
    // nothing else does.
    TextLine Cut(TextLine line, float width) const {
        if (line.runs.empty()) return line;
        // Copied, since the run it comes from may be dropped below while the ellipsis still needs
        // its style.
        const TextStyle style = line.runs.back().style;
        const float ellipsis = Width(Ellipsis, style);
        while (!line.runs.empty() && Total(line) + ellipsis > width + tolerance) DropLastCharacter(line);
        // Trimming leaves the run widths out of date; Measure sets them again once the ellipsis is
        // in place.
        TrimTrailingSpaces(line);
        if (!line.runs.empty() && line.runs.back().style == style)
            line.runs.back().text += Ellipsis;
        else
            line.runs.push_back({std::string(Ellipsis), style});
        Measure(line);
        return line;
    }

  private:
    float Width(std::string_view text, const TextStyle& style) const {
        return metrics.MeasureWidth(text, style.size * pixelsPerUnit, style.bold) / pixelsPerUnit;
    }

    float Total(const TextLine& line) const {
        float sum = 0;
        for (const TextRun& run : line.runs) sum += run.width;
        return sum;
    }

    void DropLastCharacter(TextLine& line) const {
        TextRun& run = line.runs.back();
        size_t end = run.text.size();
        // Back over UTF-8 continuation bytes, so a letter is dropped whole.
        while (end > 0 && (static_cast<unsigned char>(run.text[end - 1]) & 0xC0) == 0x80) --end;
        // With a two-byte letter at the end of a five-byte text, `end` has stepped from 5 to 4, so
        // 3 bytes stay.
        run.text.resize(end > 0 ? end - 1 : 0);
        if (run.text.empty())
            line.runs.pop_back();
        else
            run.width = Width(run.text, run.style);
    }

    static void TrimTrailingSpaces(TextLine& line) {
        while (!line.runs.empty()) {
            std::string& text = line.runs.back().text;
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
            if (!text.empty()) return;
            line.runs.pop_back();
        }
    }

    void Measure(TextLine& line) const {
        line.width = 0;
        for (TextRun& run : line.runs) {
            run.x = line.width;
            run.width = Width(run.text, run.style);
            line.width += run.width;
        }
    }

    IFontMetrics& metrics;
    float pixelsPerUnit;
};

TextLayout CutShort(const TextLayout& layout, Vector2 box, IFontMetrics& metrics, float pixelsPerUnit) {
    const std::vector<TextLine>& lines = layout.Lines();
    const size_t kept = std::max<size_t>(layout.LeadingLines(box.y + tolerance).size(), 1);
    const LineCutter cutter(metrics, pixelsPerUnit);
    std::vector<TextLine> shown;
    for (size_t k = 0; k < kept && k < lines.size(); ++k) {
        // With 5 lines and room for 3, the third gets the ellipsis even if it is narrow enough, to
        // show that text is missing.
        const bool lastOfMore = k + 1 == kept && kept < lines.size();
        if (lastOfMore || lines[k].width > box.x + tolerance)
            shown.push_back(cutter.Cut(lines[k], box.x));
        else
            shown.push_back(lines[k]);
    }
    return TextLayout(std::move(shown));
}

} // namespace

FittedText FitText(std::span<const TextSpan> spans, IFontMetrics& metrics, const TextFitSettings& settings) {
    const TextLayout whole = LayoutAt(spans, 1, metrics, settings.Layout);
    if (Fits(whole, settings.Box) || whole.Lines().empty()) return {whole, 1, false};

    // Whole sizes, as a type setter would pick them: the largest that fits, found by halving.
    const float largest = LargestSize(spans);
    const float minScale = std::clamp(settings.MinScale, 0.05f, 1.0f);
    // For a largest size of 20 and a `minScale` of 0.5 the search runs from 10 to 19, as 20 has
    // already failed. With a `minScale` of 1 it would run from 20 to 19, so the loop is skipped. A
    // largest size of 0 skips it too, which keeps the division below from seeing a zero.
    int low = static_cast<int>(std::ceil(largest * minScale));
    int high = static_cast<int>(std::ceil(largest)) - 1;
    std::optional<FittedText> best;
    while (low <= high) {
        const int size = (low + high) / 2;
        const float scale = static_cast<float>(size) / largest;
        TextLayout layout = LayoutAt(spans, scale, metrics, settings.Layout);
        if (Fits(layout, settings.Box)) {
            // Halving relies on smaller text fitting wherever larger text does, so after a fit
            // only larger sizes are tried and `best` is the largest fit so far.
            best = FittedText{std::move(layout), scale, false};
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    if (best) return std::move(*best);
    // The limit itself may lie between whole sizes: 15 at 0.5 gives 7.5, while the search stopped
    // at 8.
    const TextLayout smallest = LayoutAt(spans, minScale, metrics, settings.Layout);
    if (Fits(smallest, settings.Box)) return {smallest, minScale, false};
    return {CutShort(smallest, settings.Box, metrics, settings.Layout.pixelsPerUnit), minScale, true};
}

} // namespace engine
