/*
 * Feeds strings to ParseRichText and compares the spans it returns, each a piece of text with its
 * complete style. Valid pairs of b, size and color tags disappear and restyle what they enclose.
 * Whatever is not a valid pair remains in the text as ordinary characters. The parser needs no
 * renderer or world, so these are plain tests without a fixture.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The style around the tags in most cases; text outside a tag must come back with exactly this.
const TextStyle base{14, false, std::nullopt};

// Leaving out the colour means the span has none of its own, which is not the same as having a
// default colour.
TextStyle Styled(float size, bool bold, std::optional<Color> color = std::nullopt) {
    return {size, bold, color};
}

} // namespace

TEST(RichText, TagsSplitTextIntoStyledRuns) {
    struct Case {
        std::string text;
        std::vector<TextSpan> spans;
    };
    const Color red{1, 0, 0, 1};
    // The last two hex digits are the alpha: 80 is 128 of 255.
    const Color halfGreen{0, 1, 0, 128.0f / 255.0f};
    // Values may stand in quotes, sizes may have fractions, and 512 is still accepted. In the
    // nested case a closing tag brings back the enclosing style: "z" is bold, 30 and red, and
    // after both inner tags close "w" is bold at 14 again. Empty text gives no spans, not one
    // empty span.
    const std::vector<Case> cases{
        {"plain words", {{"plain words", base}}},
        {"a<b>b</b>c", {{"a", base}, {"b", Styled(14, true)}, {"c", base}}},
        {"<size=20>big</size> small", {{"big", Styled(20, false)}, {" small", base}}},
        {"<size=\"22.5\">big</size>", {{"big", Styled(22.5f, false)}}},
        {"<size=512>huge</size>", {{"huge", Styled(512, false)}}},
        {"<color=#FF0000>red</color>", {{"red", Styled(14, false, red)}}},
        {"<color=#00ff0080>x</color>", {{"x", Styled(14, false, halfGreen)}}},
        {"<color=\"#FF0000\">red</color>", {{"red", Styled(14, false, red)}}},
        {"<b>x<size=30>y<color=#FF0000>z</color></size>w</b>",
         {{"x", Styled(14, true)},
          {"y", Styled(30, true)},
          {"z", Styled(30, true, red)},
          {"w", Styled(14, true)}}},
        {"Привет, <b>мир</b>", {{"Привет, ", base}, {"мир", Styled(14, true)}}},
        {"", {}},
    };
    for (const Case& test : cases) EXPECT_EQ(ParseRichText(test.text, base), test.spans) << test.text;
}

TEST(RichText, UnknownMalformedAndUnpairedTagsStayAsTyped) {
    struct Case {
        std::string text;
        std::vector<TextSpan> spans;
    };
    // A refused tag does not split the text: "<i>x</i>" comes back as one span, its closing tag
    // included. The number must fill the whole value, so "12px" is refused, and 513 is the first
    // whole size past the limit. In "<<b>x</b>" the first bracket is text and the tag right after
    // it still counts.
    const std::vector<Case> cases{
        {"<i>x</i>", {{"<i>x</i>", base}}},
        {"<b>never closed", {{"<b>never closed", base}}},
        {"stray</b> close", {{"stray</b> close", base}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", base}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", base}}},
        {"<size=-4>x</size>", {{"<size=-4>x</size>", base}}},
        {"<size=12px>x</size>", {{"<size=12px>x</size>", base}}},
        // Sizes no font can draw would ask the backend for absurd glyphs.
        {"<size=inf>x</size>", {{"<size=inf>x</size>", base}}},
        {"<size=\"nan\">x</size>", {{"<size=\"nan\">x</size>", base}}},
        {"<size=1e30>x</size>", {{"<size=1e30>x</size>", base}}},
        {"<size=513>x</size>", {{"<size=513>x</size>", base}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", base}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", base}}},
        {"a < b > c", {{"a < b > c", base}}},
        {"1 < 2", {{"1 < 2", base}}},
        {"<<b>x</b>", {{"<", base}, {"x", Styled(14, true)}}},
        {"<>", {{"<>", base}}},
        // Crossed tags: the inner pair holds, the outer opening tag has no partner left.
        {"<b><size=30>x</b></size>", {{"<b>", base}, {"x</b>", Styled(30, false)}}},
    };
    for (const Case& test : cases) EXPECT_EQ(ParseRichText(test.text, base), test.spans) << test.text;
}

TEST(RichText, TheBaseStyleCarriesIntoEveryRun) {
    // The size tag replaces the size alone, so "b" becomes 9 and stays bold from the base.
    const TextStyle boldBase{18, true, std::nullopt};
    EXPECT_EQ(ParseRichText("a<size=9>b</size>", boldBase),
              (std::vector<TextSpan>{{"a", boldBase}, {"b", Styled(9, true)}}));
}
