/*
 * Breaks styled text into lines and measures them. The text is first split into pieces that view
 * the spans; the breaker then collects a word until a space, a newline or the end shows it is
 * complete, and only then decides which line it goes on. Closing a line measures its joined runs
 * and copies their text and style, so the finished layout does not refer back to the pieces.
 * Measuring is done in pixels and the results are kept in canvas units.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

enum class PieceKind { Word, Space, Newline };

struct Piece {
    std::string_view text;
    const TextStyle* style;
    PieceKind kind;
};

// Testing single bytes suits UTF-8, whose multi-byte letters hold no byte below 0x80 and so never
// look like a space or a newline.
PieceKind KindOf(char c) {
    if (c == '\n') return PieceKind::Newline;
    return c == ' ' || c == '\t' ? PieceKind::Space : PieceKind::Word;
}

// Words, runs of spaces and line breaks, each within one span; a word may continue into the next span.
std::vector<Piece> SplitPieces(std::span<const TextSpan> spans) {
    std::vector<Piece> pieces;
    for (const TextSpan& span : spans) {
        const std::string_view text = span.text;
        size_t start = 0;
        while (start < text.size()) {
            const PieceKind kind = KindOf(text[start]);
            size_t end = start + 1;
            // Each newline is a piece of its own, so two in a row leave an empty line between
            // paragraphs.
            if (kind != PieceKind::Newline)
                while (end < text.size() && KindOf(text[end]) == kind) ++end;
            pieces.push_back({text.substr(start, end - start), &span.style, kind});
            start = end;
        }
    }
    return pieces;
}

class LineBreaker {
  public:
    LineBreaker(IFontMetrics& metrics, const TextLayoutSettings& settings)
        : metrics(metrics), settings(settings) {}

    std::vector<TextLine> Break(std::span<const Piece> pieces) {
        for (const Piece& piece : pieces) {
            lastStyle = piece.style;
            if (piece.kind == PieceKind::Word) {
                word.push_back(piece);
                continue;
            }
            PlaceWord();
            if (piece.kind == PieceKind::Space) {
                spaces.push_back(piece);
            } else {
                spaces.clear();
                EndLine();
            }
        }
        // The last word has nothing after it to place it. Text that ends in a newline gets a last
        // empty line here, and spaces still waiting are left out.
        PlaceWord();
        EndLine();
        return std::move(lines);
    }

  private:
    float PieceWidth(const Piece& piece) const {
        return metrics.MeasureWidth(piece.text, piece.style->size * settings.pixelsPerUnit,
                                    piece.style->bold) /
               settings.pixelsPerUnit;
    }
    float Width(const std::vector<Piece>& group) const {
        float sum = 0;
        for (const Piece& piece : group) sum += PieceWidth(piece);
        return sum;
    }

    void PlaceWord() {
        if (word.empty()) return;
        // With a limit of 100, 60 used, 5 of spaces and a word of 40, the sum is 105, so the word
        // starts the next line. A line without a word never breaks here, so an overlong first word
        // leaves no empty line above it.
        const float wordWidth = Width(word);
        // Spaces where a line breaks are dropped; spaces at the start of a paragraph stay.
        if (hasWord && lineWidth + Width(spaces) + wordWidth > settings.maxWidth) {
            spaces.clear();
            EndLine();
        }
        for (const Piece& piece : spaces) Append(piece);
        for (const Piece& piece : word) Append(piece);
        lineWidth += Width(spaces) + wordWidth;
        spaces.clear();
        word.clear();
        hasWord = true;
    }

    void Append(const Piece& piece) {
        // Styles are compared by value, so neighbouring spans that look the same share one run.
        if (current.empty() || !(*current.back().style == *piece.style)) {
            current.push_back({std::string(piece.text), piece.style});
        } else {
            current.back().text += piece.text;
        }
    }

    void EndLine() {
        TextLine line;
        const float pixels = settings.pixelsPerUnit;
        for (const PendingRun& pending : current) {
            TextRun run{pending.text, *pending.style};
            run.x = line.width;
            run.width = metrics.MeasureWidth(run.text, run.style.size * pixels, run.style.bold) / pixels;
            run.height = metrics.LineHeight(run.style.size * pixels) / pixels;
            line.width += run.width;
            line.height = std::max(line.height, run.height);
            line.runs.push_back(std::move(run));
        }
        // An empty line is as tall as the text that led up to it.
        if (line.runs.empty() && lastStyle)
            line.height = metrics.LineHeight(lastStyle->size * pixels) / pixels;
        // Only the line's height takes the spacing; each run keeps its own.
        line.height *= settings.lineSpacing;
        lines.push_back(std::move(line));
        current.clear();
        lineWidth = 0;
        hasWord = false;
    }

    struct PendingRun {
        std::string text;
        const TextStyle* style;
    };

    IFontMetrics& metrics;
    const TextLayoutSettings& settings;
    std::vector<TextLine> lines;
    std::vector<PendingRun> current;
    std::vector<Piece> word;
    std::vector<Piece> spaces;
    const TextStyle* lastStyle = nullptr;
    float lineWidth = 0;
    bool hasWord = false;
};

} // namespace

TextLayout::TextLayout(std::span<const TextSpan> spans, IFontMetrics& metrics,
                       const TextLayoutSettings& settings) {
    const std::vector<Piece> pieces = SplitPieces(spans);
    // No text at all gives no lines, whereas a single newline gives two empty ones.
    if (pieces.empty()) return;
    *this = TextLayout(LineBreaker(metrics, settings).Break(pieces));
}

TextLayout::TextLayout(std::vector<TextLine> brokenLines) : lines(std::move(brokenLines)) {
    for (const TextLine& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
}

// Stops at the first line too tall for what is left, even if a shorter one follows: three lines of
// 24 in a height of 50 give 2. The result views this layout's own lines and is valid only while
// they stay unchanged.
std::span<const TextLine> TextLayout::LeadingLines(float height) const {
    size_t count = 0;
    for (float used = 0; count < lines.size() && used + lines[count].height <= height; ++count)
        used += lines[count].height;
    return std::span<const TextLine>(lines).first(count);
}

} // namespace engine
