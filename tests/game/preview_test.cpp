/*
 * Checks the picture preview, page 6: the points it draws for an instruction string, the header
 * button's look and where leaving it leads. The tests open a chosen string as a board, or play it
 * to the end as a puzzle, then tap the preview button among the check controls. Leaving returns to
 * page 2, and one more step back reaches the list.
 */
#include "engine/ui/ui_line_renderer.h"
#include "game/sections/go.h"
#include "play_test.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

class Preview : public PlayTest {
  protected:
    const std::vector<Vector2>& Points() {
        return UI().Get<GameManager::GameUI::GO>().UILinePreview->Points();
    }

    void OpenPreviewOfBoard(int slot) {
        OpenBoard(slot);
        game.Tap(In(CheckArea, "Preview"));
        ASSERT_EQ(game.ActivePage(), 6);
    }
};

TEST_F(Preview, DrawsTheMovesFromTheStartCellSixteenUnitsACell) {
    struct Case {
        std::string instructions;
        std::vector<Vector2> points;
    };
    // After the leading 53 comes the start cell, then moves of a length and a direction. Column c,
    // row r lies at (32 + 16c, 340 - 16r), with A as 10. So 53024315 starts at (32, 308), 43 goes
    // 4 cells right to (96, 308) and 15 one cell down to (96, 292). A leftover single character is
    // ignored, and 49 repeats the point without moving.
    const std::vector<Case> cases{
        {"53024315", {{32, 308}, {96, 308}, {96, 292}}},
        {"53004315", {{32, 340}, {96, 340}, {96, 324}}},
        {"53AA4315", {{192, 180}, {256, 180}, {256, 164}}},
        {"5302", {{32, 308}}},
        {"530243151", {{32, 308}, {96, 308}, {96, 292}}},
        {"53024", {{32, 308}}},
        {"5302434915", {{32, 308}, {96, 308}, {96, 308}, {96, 292}}},
        {"530012141618", {{32, 340}, {48, 356}, {64, 340}, {48, 324}, {32, 340}}},
    };
    std::vector<std::string> instructions;
    for (const Case& c : cases) instructions.push_back(c.instructions);
    LaunchWith(instructions);
    // Eight cases just fill the list's first page, so slot and case number agree; a ninth would
    // need a page turn.
    for (size_t slot = 0; slot < cases.size(); ++slot) {
        SCOPED_TRACE(cases[slot].instructions);
        OpenPreviewOfBoard(static_cast<int>(slot));
        EXPECT_EQ(Points(), cases[slot].points);
        game.Tap("Page_6/Back");
        ASSERT_EQ(game.ActivePage(), 2);
        game.PressBack();
    }
}

TEST_F(Preview, TheHeaderButtonIsRoundAfterABoardAndStaysAsItWasAfterAPuzzle) {
    LaunchWith({"530203050701", "53024315"});
    OpenPreviewOfBoard(1);
    EXPECT_EQ(game.Sprite("HeadLineButton"), "round");
    game.Tap("Page_6/Back");
    game.PressBack();

    OpenPuzzle(0);
    StartPuzzle();
    PlayPuzzleToTheEnd();
    const std::string before = game.Sprite("HeadLineButton");
    game.Tap(In(CheckArea, "Preview"));
    ASSERT_EQ(game.ActivePage(), 6);
    EXPECT_EQ(game.Sprite("HeadLineButton"), before);
    EXPECT_EQ(before, "back");
    // The start 02 and the pairs 03, 05, 07 and 01 make five points; the board viewed earlier has
    // three, so its picture left in place would fail here.
    EXPECT_EQ(Points().size(), 5u) << "the puzzle's dictation is drawn";
}

// Esc and the header button take the player back to the board or the finished puzzle, as the page's own
// Back button does, with what was on the page still there to report.
TEST_F(Preview, EveryWayBackLeadsToThePageThePictureWasOpenedFrom) {
    struct Way {
        const char* name;
        std::function<void(GameScreenHarness&)> leave;
    };
    const std::vector<Way> ways{
        {"Back button", [](GameScreenHarness& game) { game.Tap("Page_6/Back"); }},
        {"Esc", [](GameScreenHarness& game) { game.PressBack(); }},
        {"header button", [](GameScreenHarness& game) { game.Tap("HeadLineButton"); }}};
    LaunchWith({"530203050701", "53024315"});
    for (const Way& way : ways) {
        OpenPreviewOfBoard(1);
        way.leave(game);
        EXPECT_EQ(game.ShownPages(), std::vector<int>{2}) << way.name << ", after the board";
        EXPECT_TRUE(game.IsShown(Row(0))) << way.name << ", after the board";
        game.PressBack();

        OpenPuzzle(0);
        StartPuzzle();
        PlayPuzzleToTheEnd();
        game.Tap(In(CheckArea, "Preview"));
        ASSERT_EQ(game.ActivePage(), 6) << way.name;
        way.leave(game);
        EXPECT_EQ(game.ShownPages(), std::vector<int>{2}) << way.name << ", after the puzzle";
        // The puzzle was played until these controls appeared, so seeing them again shows that it
        // is still finished.
        EXPECT_TRUE(game.IsShown(CheckArea)) << way.name << ", after the puzzle";
        game.PressBack();
        ASSERT_EQ(game.ActivePage(), 1) << way.name;
    }
}

TEST_F(Preview, EachOpeningScrollsBackToTheOrigin) {
    LaunchWith({"53024315"});
    OpenPreviewOfBoard(0);
    engine::RectTransform& area = Rect("LinesPlaceholder/ScrollArea");
    // Moves the picture aside as scrolling would; the same object is read again after the second
    // opening.
    area.SetLocalPosition({-40, 25, 0});
    game.Tap("Page_6/Back");
    game.Tap(In(CheckArea, "Preview"));
    EXPECT_EQ(area.LocalPosition(), (engine::Vector3{0, 0, 0}));
}

} // namespace
