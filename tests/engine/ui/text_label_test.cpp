#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "ui_test_world.h"

using namespace engine;

namespace {

struct TextLabelTest : engine::testing::UiTestWorld {
    // A label whose rectangle sits at the canvas's bottom left.
    Text& Label(std::string content, Vector2 size, float fontSize = 10) {
        RectTransform& rect = Place(canvasObject, "Label", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, size});
        return rect.GetGameObject().AddComponent<Text>(std::move(content), fontSize);
    }

    // Builds a fresh draw list on each call, so a change to a label shows in the next call. Other
    // kinds of command are dropped and the text commands are copied in draw order, one per visible
    // run of a line.
    std::vector<TextCommand> TextCommands() {
        std::vector<TextCommand> texts;
        for (const DrawCommand& command : ui.BuildDrawList().commands)
            if (auto* text = std::get_if<TextCommand>(&command)) texts.push_back(*text);
        return texts;
    }
};

} // namespace

TEST_F(TextLabelTest, FitsWhenEveryLineIsInsideTheRectangle) {
    struct Case {
        std::string text;
        Vector2 size;
        HorizontalWrapMode wrap;
        bool fits;
        float preferredHeight;
    };
    // At size 10 "hello world" is 55 wide. In a width of 40 it wraps to two lines of 12, so a
    // height of 24 fits and 23 does not. With Overflow it stays one line of 55, too wide for 40.
    // The twelve-letter word is 60 wide and is not split, so it fails a width of 50 however tall
    // the box. Empty text needs no height and fits even a box of zero size.
    const std::vector<Case> cases{
        {"hello world", {40, 24}, HorizontalWrapMode::Wrap, true, 24},
        {"hello world", {40, 23}, HorizontalWrapMode::Wrap, false, 24},
        {"hello world", {40, 24}, HorizontalWrapMode::Overflow, false, 12},
        {"hello world", {55, 12}, HorizontalWrapMode::Overflow, true, 12},
        {"abcdefghijkl", {50, 100}, HorizontalWrapMode::Wrap, false, 12},
        {"<size=20>ab</size>", {20, 24}, HorizontalWrapMode::Wrap, true, 24},
        {"<size=20>ab</size>", {19, 24}, HorizontalWrapMode::Wrap, false, 24},
        {"", {0, 0}, HorizontalWrapMode::Wrap, true, 0},
    };
    for (const Case& test : cases) {
        Text& label = Label(test.text, test.size);
        label.SetHorizontalOverflow(test.wrap);
        EXPECT_EQ(label.Fits(), test.fits) << test.text << " in " << test.size.x << "x" << test.size.y;
        EXPECT_NEAR(label.PreferredHeight(), test.preferredHeight, 1e-3f) << test.text;
    }
}

TEST_F(TextLabelTest, PreferredSizesFollowTheTextAndTheRectangle) {
    // Thirteen characters of 5 units make 65, and the preferred width ignores wrapping. In a width
    // of 30 "one two" would need 35, so each word takes its own line: 3 x 12 = 36.
    Text& label = Label("one two three", {30, 100});
    EXPECT_NEAR(label.PreferredWidth(), 65, 1e-3f);
    EXPECT_NEAR(label.PreferredHeight(), 36, 1e-3f);
    RectTransform& rect = *label.GetRectTransform();
    // Exactly 65 wide is enough for a single line. The new height also shows that a resized
    // rectangle is measured again.
    rect.SetSizeDelta({65, 100});
    EXPECT_NEAR(label.PreferredHeight(), 12, 1e-3f);
    // Eighteen characters need 90, more than 65, so "four" wraps to a second line and the height
    // is 24. Doubling the line spacing then doubles that to 48.
    label.SetText("one two three four");
    EXPECT_NEAR(label.PreferredHeight(), 24, 1e-3f);
    label.SetLineSpacing(2);
    EXPECT_NEAR(label.PreferredHeight(), 48, 1e-3f);

    // Canvas units do not change with the window.
    ResizeWindow({900, 1600});
    EXPECT_NEAR(label.PreferredWidth(), 90, 1e-3f);
    EXPECT_NEAR(label.PreferredHeight(), 48, 1e-3f);
}

TEST_F(TextLabelTest, AlignmentPlacesEachLineInTheRectangle) {
    struct Case {
        TextAnchor alignment;
        Vector2 topLeft;
    };
    // "ab cd" is 25 x 12 in a 100 x 48 box at the canvas's bottom left, so the box's top is at pixel 752.
    const std::vector<Case> cases{
        {TextAnchor::UpperLeft, {0, 752}},        {TextAnchor::UpperCenter, {37.5f, 752}},
        {TextAnchor::UpperRight, {75, 752}},      {TextAnchor::MiddleLeft, {0, 770}},
        {TextAnchor::MiddleCenter, {37.5f, 770}}, {TextAnchor::LowerRight, {75, 788}},
    };
    // The same label serves all cases, so each new alignment has to reach the next draw list. The
    // spare room is 75 across and 36 down: centring takes half of it, giving x 37.5 and y 752 + 18
    // = 770, and the lower right takes all of it, giving 75 and 788.
    Text& label = Label("ab cd", {100, 48});
    for (const Case& test : cases) {
        label.SetAlignment(test.alignment);
        const auto texts = TextCommands();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "ab cd");
        EXPECT_NEAR(texts[0].position.x, test.topLeft.x, 1e-3f) << static_cast<int>(test.alignment);
        EXPECT_NEAR(texts[0].position.y, test.topLeft.y, 1e-3f) << static_cast<int>(test.alignment);
    }
}

TEST_F(TextLabelTest, RunsCarryTheirOwnSizeBoldAndColourInPixels) {
    // Twice the default window in both directions means two pixels per canvas unit, so the label's
    // size 10 is drawn at 20 pixels and the tagged size 20 at 40.
    ResizeWindow({900, 1600});
    Text& label = Label("<color=#FF0000>red</color> <b>bold</b> <size=20>big</size>", {200, 50});
    // Blue reaches the runs without a colour of their own, while the first run's tag overrides it.
    label.SetColor({0, 0, 1, 1});
    const auto texts = TextCommands();
    // The spaces between the tagged words are plain runs of their own. They take up width but
    // yield no command, so three are left.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "red");
    EXPECT_EQ(texts[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(texts[0].sizePixels, 20);
    EXPECT_EQ(texts[1].text, "bold");
    EXPECT_TRUE(texts[1].bold);
    EXPECT_EQ(texts[1].color, (Color{0, 0, 1, 1}));
    // "red " is 20 units, so "bold" starts 40 pixels in.
    EXPECT_NEAR(texts[1].position.x, 40, 1e-3f);
    EXPECT_EQ(texts[2].sizePixels, 40);
    // The small runs sit on the big run's line bottom: 24 units of line, 12 of small text, 2 pixels a unit.
    EXPECT_NEAR(texts[1].position.y - texts[2].position.y, 24, 1e-3f);
}

TEST_F(TextLabelTest, TruncateLeavesOutLinesBelowTheRectangle) {
    // A letter is 5 wide, so each of the three lands on its own line, 36 units in all. Two lines
    // fill the height of 24 and the third is left out.
    Text& label = Label("a b c", {5, 24});
    EXPECT_EQ(TextCommands().size(), 2u);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(TextCommands().size(), 3u);
    // Overflow draws all three lines, yet Fits still measures against the rectangle and stays
    // false.
    EXPECT_FALSE(label.Fits());
}

TEST_F(TextLabelTest, TruncateKeepsTheLinesThatFitCutsTheLastShortAndAlignsThem) {
    // "ab cd" at size 15 wraps to two lines 18 units tall in a 30-unit-wide box at the canvas's bottom left,
    // whose bottom is at pixel 800. A box too low for one line still shows the first.
    struct Case {
        TextAnchor alignment;
        float height;
        std::vector<std::string> lines;
        float firstTop;
    };
    // A height of 30 has room for one line of 18, and it is the kept line that is aligned, not the
    // full 36: the middle leaves (30 - 18) / 2 = 6 above it. At 40 both lines stay, with (40 - 36)
    // / 2 = 2 above. At 17 the line is taller than the box, so centring moves it half a unit above
    // the top.
    const std::vector<Case> cases{
        {TextAnchor::MiddleCenter, 30, {"ab\u2026"}, 770 + 6},
        {TextAnchor::MiddleLeft, 30, {"ab\u2026"}, 770 + 6},
        {TextAnchor::UpperLeft, 30, {"ab\u2026"}, 770},
        {TextAnchor::LowerLeft, 30, {"ab\u2026"}, 800 - 18},
        {TextAnchor::MiddleCenter, 40, {"ab", "cd"}, 760 + 2},
        {TextAnchor::LowerRight, 40, {"ab", "cd"}, 800 - 36},
        {TextAnchor::MiddleCenter, 17, {"ab\u2026"}, 783 - 0.5f},
    };
    for (const Case& test : cases) {
        Text& label = Label("ab cd", {30, test.height}, 15);
        label.SetAlignment(test.alignment);
        const std::string what =
            std::to_string(static_cast<int>(test.alignment)) + " in " + std::to_string(test.height);
        const auto texts = TextCommands();
        ASSERT_EQ(texts.size(), test.lines.size()) << what;
        for (size_t index = 0; index < texts.size(); ++index) {
            EXPECT_EQ(texts[index].text, test.lines[index]) << what;
            EXPECT_NEAR(texts[index].position.y, test.firstTop + 18 * static_cast<float>(index), 1e-3f)
                << what;
        }
        // In these cases a label either shows both lines and fits, or shows one and reports itself
        // cut.
        EXPECT_EQ(label.Fits(), test.lines.size() == 2) << what;
        EXPECT_EQ(label.IsTruncated(), test.lines.size() == 1) << what;
        // An inactive label is not drawn, so the next case counts its own commands alone.
        label.GetGameObject().SetActive(false);
    }
}

// Best fit steps the size down in whole units to the largest that fits, no lower than its floor, and only
// then cuts the text short; whatever the box, something of the text is drawn.
TEST_F(TextLabelTest, BestFitShrinksToTheFloorThenCutsWithAnEllipsisAndNeverShowsNothing) {
    struct Case {
        std::string text;
        Vector2 box;
        float floor;
        float size;
        std::vector<std::string> lines;
    };
    // At size 20 a letter is 10 units wide and a line 24 units tall.
    const std::vector<Case> cases{
        {"hello", {50, 24}, 12, 20, {"hello"}},
        {"hello", {40, 24}, 12, 16, {"hello"}},
        {"hello world", {60, 24}, 12, 12, {"hello\u2026"}},
        {"hello world", {60, 14}, 10, 10, {"hello world"}},
        {"hello world", {40, 60}, 12, 16, {"hello", "world"}},
        {"abcdefghijkl", {30, 24}, 12, 12, {"abcd\u2026"}},
        {"abcdefghijkl", {3, 2}, 12, 12, {"\u2026"}},
        {"", {10, 10}, 12, 20, {}},
    };
    // "hello" in a width of 40 stops at 16, since five letters of 8 make 40 and size 17 would need
    // 42.5. "hello world" in 60 x 24 reaches its floor of 12, where one line needs 66 across and
    // two need 28.8 down, so it is cut. With a floor of 10 it gets by at 55 x 12. In 30 units at
    // size 12, four letters and the ellipsis fill the width exactly.
    for (const Case& test : cases) {
        Text& label = Label(test.text, test.box, 20);
        label.SetBestFit(true);
        label.SetMinFontSize(test.floor);
        const std::string what =
            test.text + " in " + std::to_string(test.box.x) + "x" + std::to_string(test.box.y);
        const auto texts = TextCommands();
        ASSERT_EQ(texts.size(), test.lines.size()) << what;
        for (size_t index = 0; index < texts.size(); ++index) {
            EXPECT_EQ(texts[index].text, test.lines[index]) << what;
            EXPECT_NEAR(texts[index].sizePixels, test.size, 1e-3f) << what;
        }
        // The scale is the fitted size over the label's own size of 20, so 16 gives 0.8. Empty
        // text keeps 1.
        EXPECT_NEAR(label.FittedScale(), test.size / 20, 1e-3f) << what;
        // The expected lines tell whether a case is cut: an ellipsis ends the last one. Text that
        // was shrunk but not cut still counts as fitting.
        const bool cut = !test.lines.empty() && test.lines.back().ends_with("\u2026");
        EXPECT_EQ(label.IsTruncated(), cut) << what;
        EXPECT_EQ(label.Fits(), !cut) << what;
        label.GetGameObject().SetActive(false);
    }
}

TEST_F(TextLabelTest, TagsShowAsTypedWhenRichTextIsOff) {
    Text& label = Label("<b>x</b>", {100, 20});
    label.SetSupportRichText(false);
    const auto texts = TextCommands();
    ASSERT_EQ(texts.size(), 1u);
    // The tags are ordinary characters now, so they are drawn in a single plain run.
    EXPECT_EQ(texts[0].text, "<b>x</b>");
    EXPECT_FALSE(texts[0].bold);
}

TEST_F(TextLabelTest, AnUnchangedLabelDrawsTheSameCommandsEveryFrame) {
    Text& label = Label("several words that wrap onto lines", {60, 200});
    // At most twelve characters fit in 60 units, so the words spread over several lines. The
    // commands are held by value and can be compared with those of later frames.
    const auto first = TextCommands();
    EXPECT_GT(first.size(), 1u);
    EXPECT_EQ(TextCommands(), first);
    // Any layout kept between frames has to be dropped when the text changes, or this draw list
    // would equal the first.
    label.SetText("other");
    EXPECT_NE(TextCommands(), first);
}
