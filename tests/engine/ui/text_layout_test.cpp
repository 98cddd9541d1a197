/*
 * Parses rich text into spans, lays them out with TextLayout and checks the resulting lines, runs
 * and sizes without a world or canvas. The recording renderer serves purely as the source of font
 * metrics. The layout options are the greatest width, the line spacing and the pixels per canvas
 * unit, in that order.
 */
#include "engine/render/recording_renderer.h"
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

// With the recording renderer's fonts a 10-unit character is 5 units wide (5.5 bold), a line 12 tall.
struct TextLayoutTest : ::testing::Test {
    RecordingRenderer metrics;

    // Joins each line's runs into one string, so a case states where lines break without regard to
    // where styles change.
    std::vector<std::string> LinesOf(std::string_view text, float maxWidth, float pixelsPerUnit = 1) {
        const auto spans = ParseRichText(text, {10, false, std::nullopt});
        const TextLayout layout(spans, metrics, {maxWidth, 1, pixelsPerUnit});
        std::vector<std::string> lines;
        for (const TextLine& line : layout.Lines()) {
            std::string joined;
            for (const TextRun& run : line.runs) joined += run.text;
            lines.push_back(joined);
        }
        return lines;
    }
};

using Lines = std::vector<std::string>;
// With an infinite width nothing wraps, so the line breaks in the text are the sole cause of new
// lines.
constexpr float unlimited = std::numeric_limits<float>::infinity();

} // namespace

TEST_F(TextLayoutTest, BreaksBetweenWordsToStayWithinTheWidth) {
    struct Case {
        std::string text;
        float maxWidth;
        Lines lines;
    };
    // "hello world" is exactly 55 wide, so 55 holds it and 54.9 does not. Spaces at a wrap vanish,
    // but leading ones stay. A word wider than the limit keeps its line whole. Cyrillic letters
    // count as characters, not bytes: six make 30. A tag inside a word is no place to break: 2 x 5
    // + 3 x 5.5 = 26.5 stays within 27. A final line break adds an empty line, while empty text
    // has no lines.
    const std::vector<Case> cases{
        {"hello world", 55, {"hello world"}},
        {"hello world", 54.9f, {"hello", "world"}},
        {"hello world", 40, {"hello", "world"}},
        {"a bb ccc dddd", 30, {"a bb", "ccc", "dddd"}},
        {"a bb ccc dddd", unlimited, {"a bb ccc dddd"}},
        {"one\ntwo", unlimited, {"one", "two"}},
        {"one\n\ntwo", unlimited, {"one", "", "two"}},
        {"ends with a break\n", unlimited, {"ends with a break", ""}},
        {"  indented", unlimited, {"  indented"}},
        {"spaces   at the break", 30, {"spaces", "at the", "break"}},
        {"abcdefghij next", 20, {"abcdefghij", "next"}},
        {"привет мир", 30, {"привет", "мир"}},
        {"he<b>llo</b> world", 27, {"hello", "world"}},
        {"", unlimited, {}},
    };
    for (const Case& test : cases) EXPECT_EQ(LinesOf(test.text, test.maxWidth), test.lines) << test.text;
}

TEST_F(TextLayoutTest, MeasuresRunsAndLinesInCanvasUnitsAtAnyPixelScale) {
    // The scale changes the pixel size at which glyphs are measured, but the results must come
    // back in canvas units, the same for all three scales.
    for (float pixelsPerUnit : {1.0f, 2.0f, 2.4f}) {
        const auto spans = ParseRichText("ab <b>cd</b>\n<size=20>x</size>", {10, false, std::nullopt});
        const TextLayout layout(spans, metrics, {unlimited, 1, pixelsPerUnit});
        ASSERT_EQ(layout.Lines().size(), 2u);
        const TextLine& first = layout.Lines()[0];
        ASSERT_EQ(first.runs.size(), 2u);
        EXPECT_EQ(first.runs[0].text, "ab ");
        // The space before the tag belongs to the first run: three characters of 5 make 15, where
        // the bold run starts. Two bold ones of 5.5 add 11, for 26 in all.
        EXPECT_NEAR(first.runs[0].width, 15, 1e-3f);
        EXPECT_NEAR(first.runs[1].x, 15, 1e-3f);
        EXPECT_NEAR(first.runs[1].width, 11, 1e-3f);
        EXPECT_NEAR(first.width, 26, 1e-3f);
        EXPECT_NEAR(first.height, 12, 1e-3f);
        // The tall run sets its line's height.
        EXPECT_NEAR(layout.Lines()[1].height, 24, 1e-3f);
        // The layout is as wide as its widest line, 26 against 10, and as tall as both lines
        // together, 12 + 24.
        EXPECT_NEAR(layout.Width(), 26, 1e-3f);
        EXPECT_NEAR(layout.Height(), 36, 1e-3f);
    }
}

TEST_F(TextLayoutTest, LineSpacingAndEmptyLinesSetTheHeight) {
    const auto spans = ParseRichText("a\n\nb", {10, false, std::nullopt});
    // The empty middle line counts in full, so there are three lines of 12. A spacing of 1.5
    // stretches each to 18, the last included, which gives 54.
    EXPECT_NEAR(TextLayout(spans, metrics, {unlimited, 1, 1}).Height(), 36, 1e-3f);
    EXPECT_NEAR(TextLayout(spans, metrics, {unlimited, 1.5f, 1}).Height(), 54, 1e-3f);
}
