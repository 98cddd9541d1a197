/*
 * Checks how a drawing's instructions are laid out on printed pages: the rows of moves, the grid
 * with its starting dot, the paper size for a region and the start line's wording. Pictures are
 * read from instruction strings and passed to LayOutCard with a paper and a cell size in
 * millimetres. The tests then check the returned pages by their numbers, without drawing anything.
 */
#include "game/worksheet/worksheet_layout.h"
#include "game/worksheet/worksheet_texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// `moves` times the same move after the start information and the preview's start.
std::string Repeated(std::string_view start, std::string_view move, int moves) {
    // `start` may be empty, which lets a call add more moves to a string already begun.
    std::string instructions(start);
    for (int k = 0; k < moves; ++k) instructions += move;
    return instructions;
}

// One move and 250 pairs make 501 moves, and at three to a row that is 167 rows, enough to spread
// over pages on both papers and cell sizes.
TEST(WorksheetLayout, EveryRowOfMovesIsOnAPageOnceInOrderAndTheGridComesLast) {
    // Back and forth along one row: as many moves as the editor allows, a picture one cell high.
    for (const auto paper : {WorksheetPaper::A4, WorksheetPaper::Letter})
        for (const int cell : {5, 10}) {
            const WorksheetFormat format{paper, cell};
            const auto pages = LayOutCard(
                ReadWorksheetPicture(Repeated("2222", "33", 1) + Repeated("", "1737", 250)), format);
            int next = 0;
            for (size_t k = 0; k < pages.size(); ++k) {
                const CardPage& page = pages[k];
                EXPECT_EQ(page.First, k == 0);
                // `next` is the sum of the rows on earlier pages, so a match here rules out both
                // gaps and repeated rows.
                EXPECT_EQ(page.FirstRow, next);
                next += page.RowCount;
                EXPECT_LE(page.MovesTop + page.RowsPerColumn * CardMeasures::RowHeight,
                          format.PageHeightMm() - CardMeasures::Margin)
                    << "rows run off page " << k;
                EXPECT_EQ(page.Grid.has_value(), k + 1 == pages.size());
            }
            EXPECT_EQ(next, 167) << "501 moves in rows of three";
            const CardGrid& grid = *pages.back().Grid;
            // The tiny allowance absorbs floating-point rounding when the grid sits exactly on the
            // margin.
            EXPECT_GE(grid.TopLeft.X, CardMeasures::GridSideMargin - 1e-9);
            EXPECT_LE(grid.TopLeft.Y + grid.Rows * cell, format.PageHeightMm() - CardMeasures::Margin + 1e-9);
        }
}

// The dot moves just as far as needed. From 3 cells in, 20 right reaches column 23: too far for 20
// squares, so the dot goes to 0, but fine on the 40 squares of 5 mm. From 35, 10 right reaches 45
// of 40, so it goes to 30.
TEST(WorksheetLayout, TheDotStaysWhereTheStartInformationPutsItUnlessThePictureWouldLeaveTheGrid) {
    struct Case {
        std::string instructions;
        WorksheetFormat format;
        GridCorner dot;
    };
    for (const auto& [instructions, format, dot] : std::vector<Case>{
             // 4 right and 3 down from 2 and 2 cells in.
             {"22224335", {WorksheetPaper::A4, 10}, {2, 2}},
             // Twenty cells wide from 3 cells in: moved to the edge so it fits A4's 20 squares of 1 cm.
             {"3222K337", {WorksheetPaper::A4, 10}, {0, 2}},
             {"3222K337", {WorksheetPaper::Letter, 10}, {0, 2}},
             {"3222K337", {WorksheetPaper::A4, 5}, {3, 2}},
             // 10 right from 35 cells in, on 40 squares across: moved left.
             {"Z222A3", {WorksheetPaper::A4, 5}, {30, 2}},
             // 7 up-left from 2 and 1 cells in: moved down and right.
             {"21224838", {WorksheetPaper::A4, 5}, {7, 7}},
         }) {
        const auto pages = LayOutCard(ReadWorksheetPicture(instructions), format);
        const CardGrid& grid = *pages.back().Grid;
        EXPECT_EQ(grid.Dot, dot) << instructions << " at " << format.CellMm << " mm";
        const WorksheetPicture picture = ReadWorksheetPicture(instructions);
        // Low and High are offsets from the dot. The dot sits on a corner of the grid, so a
        // position equal to Columns or Rows is still inside.
        EXPECT_GE(grid.Dot.Column + picture.Low.Column, 0) << instructions;
        EXPECT_LE(grid.Dot.Column + picture.High.Column, grid.Columns) << instructions;
        EXPECT_GE(grid.Dot.Row + picture.Low.Row, 0) << instructions;
        EXPECT_LE(grid.Dot.Row + picture.High.Row, grid.Rows) << instructions;
    }
}

TEST(WorksheetFormat, NorthAmericaPrintsOnLetterAndTheRestOfTheWorldOnA4) {
    for (std::string_view region : {"US", "CA", "MX", "PH"})
        EXPECT_EQ(WorksheetPaperOf(region), WorksheetPaper::Letter) << region;
    // Unlisted regions get A4, and so does an empty one. The lower-case "us" shows that the match
    // is case-sensitive.
    for (std::string_view region : {"GB", "DE", "RU", "UA", "BR", "FR", "ES", "PT", "", "us"})
        EXPECT_EQ(WorksheetPaperOf(region), WorksheetPaper::A4) << region;
}

TEST(WorksheetTexts, TheStartLineNamesTheCellsInTheLanguagesPlural) {
    WorksheetTexts texts;
    texts.StartBefore = "Поставь точку, отступив";
    texts.StartBetween = "слева и";
    texts.StartAfter = "сверху.";
    // In the order one, few, many.
    texts.Cells = {"клетку", "клетки", "клеток"};
    struct Case {
        int left, top;
        std::string line;
    };
    // Counts stay in digits while the noun follows the Slavic rule: 21 takes "клетку", 24
    // "клетки", but 0, 11 and 14 "клеток". The text parts carry no outer spaces, so StartLine has
    // to add them.
    for (const auto& [left, top, line] : std::vector<Case>{
             {1, 2, "Поставь точку, отступив 1 клетку слева и 2 клетки сверху."},
             {5, 11, "Поставь точку, отступив 5 клеток слева и 11 клеток сверху."},
             {21, 14, "Поставь точку, отступив 21 клетку слева и 14 клеток сверху."},
             {0, 24, "Поставь точку, отступив 0 клеток слева и 24 клетки сверху."},
         })
        EXPECT_EQ(texts.StartLine(left, top), line);
}

} // namespace
