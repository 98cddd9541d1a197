/*
 * Plays dictations on the board through simulated taps, swipes and the back key, then reads
 * labels, sprites, rectangles and the game state back. SetUp launches the game with six dictations
 * that are prefixes of one move list, so the slot number decides how many moves, and so how many
 * rows, a board has. The expected texts and arrows are looked up by index in the same list.
 */
#include "engine/ui/image.h"
#include "game/sections/game_state.h"
#include "play_test.h"

#include <string>
#include <vector>

namespace {

using GameState = GameManager::GameUI::GameState;

// Seven moves with counts in both digit ranges and every kind of direction.
const std::vector<std::pair<char, char>> moves{{'4', '3'}, {'1', '5'}, {'C', '7'}, {'2', '1'},
                                               {'3', '8'}, {'9', '6'}, {'A', '4'}};
// Matches moves index by index and holds the decimal text of each count character: 'C' must read
// 12 and 'A' must read 10.
const std::vector<std::string> counts{"4", "1", "12", "2", "3", "9", "10"};

// Four header characters come first, then a count and a direction per move, so WithMoves(2) gives
// "53024315". n must not exceed the seven entries of moves.
std::string WithMoves(size_t n) {
    std::string instructions = "5302";
    for (size_t k = 0; k < n; ++k) instructions += {moves[k].first, moves[k].second};
    return instructions;
}

constexpr std::array<const char*, 3> cells{"A", "B", "C"};

class Board : public PlayTest {
  protected:
    // Slots 0..5 hold dictations of 1, 3, 4, 5, 6 and 7 moves.
    void SetUp() override {
        LaunchWith({WithMoves(1), WithMoves(3), WithMoves(4), WithMoves(5), WithMoves(6), WithMoves(7)});
    }

    std::string Cell(int row, int cell, const char* part) {
        return fmt::format("{}/{}/{}", Row(row), cells[cell], part);
    }
    bool Highlighted(int row) {
        return game.Get(Row(row) + "/Select").GetComponent<engine::Image>()->Enabled();
    }
    // The authored row is counted too, so a closed board gives 1 and not 0.
    int RowsBuilt() { return static_cast<int>(game.Get(In(Panel, "InstructionLine")).Children().size()); }
    GameState& State() { return UI().Get<GameState>(); }
};

TEST_F(Board, LaysOutEveryMoveOnceInRowsOfThreeWithTheRestBlank) {
    struct Case {
        int slot;
        size_t moves;
        int rows;
        float panelHeight;
        float checkAreaY;
    };
    // Each row after the first adds 58 to the panel and pushes the check area down by 58. Seven
    // moves need three rows: 268 + 2 * 58 = 384 and -197 - 2 * 58 = -313.
    const std::vector<Case> cases{{0, 1, 1, 268, -197}, {1, 3, 1, 268, -197}, {2, 4, 2, 326, -255},
                                  {3, 5, 2, 326, -255}, {4, 6, 2, 326, -255}, {5, 7, 3, 384, -313}};
    const std::vector<float> rowY{-27, -85, -143};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} moves", c.moves));
        OpenBoard(c.slot);
        ASSERT_EQ(game.ActivePage(), 2);
        EXPECT_EQ(State().mode, 1);
        EXPECT_EQ(RowsBuilt(), c.rows);
        // Runs over whole rows rather than over the moves, so the blanks are checked as well: with
        // 4 moves, cells 4 and 5 must be hidden.
        for (int cell = 0; cell < 3 * c.rows; ++cell) {
            const int row = cell / 3;
            const bool filled = cell < static_cast<int>(c.moves);
            EXPECT_EQ(game.IsShown(Cell(row, cell % 3, "Text")), filled) << "cell " << cell;
            EXPECT_EQ(game.IsShown(Cell(row, cell % 3, "Arrow")), filled) << "cell " << cell;
            if (!filled) continue;
            EXPECT_EQ(game.Label(Cell(row, cell % 3, "Text")), counts[cell]) << "cell " << cell;
            EXPECT_EQ(game.Sprite(Cell(row, cell % 3, "Arrow")), game.Game().arrow[moves[cell].second - '1'])
                << "cell " << cell;
        }
        for (int row = 0; row < c.rows; ++row)
            EXPECT_EQ(Rect(Row(row)).LocalPosition(), (engine::Vector3{0, rowY[row], 0})) << "row " << row;
        EXPECT_EQ(Rect(Panel).SizeDelta(), (engine::Vector2{0, c.panelHeight}));
        EXPECT_EQ(Rect(Panel).LocalPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(Rect(In(Panel, "InstructionLine")).SizeDelta(), (engine::Vector2{-10, 58.0f * c.rows}));
        EXPECT_EQ(Rect(CheckArea).LocalPosition(), (engine::Vector3{0, c.checkAreaY, 0}));
        EXPECT_EQ(Rect(CheckArea).SizeDelta(), (engine::Vector2{-10, 62}));
        EXPECT_TRUE(game.IsShown(CheckArea));
        for (const char* hidden : {"StartB", "BString", "PuzzlePanel", "PuzzleModeButtons"})
            EXPECT_FALSE(game.IsShown(In(Panel, hidden))) << hidden;
        game.PressBack();
    }
}

TEST_F(Board, TappingARowMovesTheOneHighlightAndTappingItAgainRemovesIt) {
    OpenBoard(5);
    game.Tap(Row(2));
    EXPECT_TRUE(Highlighted(2));
    EXPECT_FALSE(Highlighted(0));
    game.Tap(Row(2));
    EXPECT_FALSE(Highlighted(2));
    // Taking the highlight off leaves selectIndex on the row tapped last, so the index alone does
    // not tell whether a row is highlighted.
    EXPECT_EQ(State().selectIndex, 2);
    game.Tap(Row(0));
    EXPECT_TRUE(Highlighted(0));
    EXPECT_FALSE(Highlighted(1));
    EXPECT_FALSE(Highlighted(2));
    game.Tap(Row(1));
    EXPECT_TRUE(Highlighted(1));
    EXPECT_FALSE(Highlighted(0));
}

TEST_F(Board, TheBackKeyTakesTheRowsDownAndTheNextBoardStartsFresh) {
    OpenBoard(5);
    game.Tap(Row(0));
    // Leaves the board with row 2 highlighted, so the cleared index and highlights checked below
    // come from a real reset.
    game.Tap(Row(2));
    game.PressBack();
    EXPECT_EQ(game.ActivePage(), 1);
    EXPECT_EQ(State().mode, 0);
    EXPECT_EQ(State().selectIndex, 0);
    EXPECT_FALSE(game.IsShown(In(Panel, "InstructionLine")));
    EXPECT_EQ(RowsBuilt(), 1) << "only the authored row stays";

    OpenBoard(5);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(Highlighted(row)) << row;
    // Row "0" answers a tap once, however often a board was built.
    game.Tap(Row(0));
    // A second tap handler left on the row would toggle the highlight straight off again and fail
    // here.
    EXPECT_TRUE(Highlighted(0));
    game.Tap(Row(2));
    EXPECT_TRUE(Highlighted(2));
    EXPECT_FALSE(Highlighted(0));
}

TEST_F(Board, ABoardLeftByTheSwipeGivesWayToTheNextDictation) {
    OpenBoard(5);
    // The swipe leads to page 0 without the back key. The four-move board must then replace three
    // rows by two, with its last move, count "2", in the first cell of row 1.
    game.Swipe(20, 300);
    ASSERT_EQ(game.ActivePage(), 0);
    OpenBoard(2);
    EXPECT_EQ(RowsBuilt(), 2);
    EXPECT_EQ(game.Label(Cell(1, 0, "Text")), counts[3]);
    EXPECT_FALSE(game.IsShown(Cell(1, 1, "Text")));
}

TEST_F(Board, ThePuzzleHintStaysOffTheBoard) {
    OpenPuzzle(2);
    EXPECT_TRUE(game.IsShown(In(Panel, "BString")));
    game.PressBack();
    OpenBoard(2);
    EXPECT_FALSE(game.IsShown(In(Panel, "BString")));
}

} // namespace
