#pragma once

#include "engine/services/i_print_document.h"
#include "game/worksheet/worksheet_format.h"
#include "game/worksheet/worksheet_picture.h"

#include <vector>

// The squared paper on a page: its top-left corner, its size in cells, and the corner the dot is on.
struct CardGrid {
    engine::PagePoint TopLeft;
    int Columns = 0;
    int Rows = 0;
    double CellMm = 10;
    GridCorner Dot;

    engine::PagePoint At(GridCorner corner) const {
        return {TopLeft.X + corner.Column * CellMm, TopLeft.Y + corner.Row * CellMm};
    }
};

// One page of a card: the full header on the first, a short one after; a run of the rows of three moves
// in columns; the grid when it comes on this page.
struct CardPage {
    bool First = false;
    // The rows of three shown here, from FirstRow; the columns of rows are filled top to bottom.
    int FirstRow = 0;
    int RowCount = 0;
    int RowsPerColumn = 0;
    double MovesTop = 0;
    std::optional<CardGrid> Grid;
};

// Sizes shared by the layout and the drawing, in millimetres.
struct CardMeasures {
    static constexpr double Margin = 10;
    // The grid reaches nearer the paper's sides, so 20 squares of 1 cm fit across A4 and Letter.
    static constexpr double GridSideMargin = 5;
    static constexpr double TextSideMargin = 12;
    static constexpr double FullHeader = 46;
    static constexpr double ShortHeader = 14;
    static constexpr double RowHeight = 10;
    static constexpr double RowNumberWidth = 7;
    static constexpr double MoveWidth = 23;
    static constexpr double ColumnGap = 8;
    static constexpr double GridGap = 5;
    static constexpr int MovesPerRow = 3;
};

// Where everything of one card goes. The child's and the adult's card share it, so the picture on the
// one lies exactly where the child draws it on the other.
std::vector<CardPage> LayOutCard(const WorksheetPicture& picture, const WorksheetFormat& format);
