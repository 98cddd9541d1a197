#include "game/worksheet/worksheet_layout.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace {

using M = CardMeasures;

int ColumnsOfRows(const WorksheetFormat& format) {
    const double width = format.PageWidthMm() - 2 * M::TextSideMargin;
    const double row = M::RowNumberWidth + M::MovesPerRow * M::MoveWidth;
    return std::max(1, static_cast<int>((width + M::ColumnGap) / (row + M::ColumnGap)));
}

// The dot's corner: where the start information puts it, moved in only as far as keeps the whole picture
// on the grid.
int DotAlong(int wanted, int low, int high, int cells) {
    const int least = -low, most = cells - high;
    if (least > most) return least;
    return std::clamp(wanted, least, most);
}

// The grid filling the page's width and its height from `top`; none when the picture would not fit.
std::optional<CardGrid> GridFrom(double top, const WorksheetPicture& picture, const WorksheetFormat& format) {
    const double cell = format.CellMm;
    // A hair of slack so 200 mm holds 20 squares of 10 mm in spite of rounding.
    const int columns = static_cast<int>((format.PageWidthMm() - 2 * M::GridSideMargin) / cell + 1e-6);
    const int rows = static_cast<int>((format.PageHeightMm() - M::Margin - top) / cell + 1e-6);
    // The picture and a row under it; where that is all the page has room for, the dot moves up rather than
    // the grid onto a page of its own, and the start line says where the dot is.
    if (rows < picture.Rows() + 1) return std::nullopt;
    CardGrid grid{{(format.PageWidthMm() - columns * cell) / 2, top}, columns, rows, cell, {}};
    grid.Dot = {DotAlong(picture.Start.Column, picture.Low.Column, picture.High.Column, columns),
                DotAlong(picture.Start.Row, picture.Low.Row, picture.High.Row, rows)};
    return grid;
}

} // namespace

std::vector<CardPage> LayOutCard(const WorksheetPicture& picture, const WorksheetFormat& format) {
    const int mostColumns = ColumnsOfRows(format);
    const int rows = static_cast<int>((picture.Moves.size() + M::MovesPerRow - 1) / M::MovesPerRow);
    std::vector<CardPage> pages;
    int nextRow = 0;
    while (true) {
        CardPage page;
        page.First = pages.empty();
        page.MovesTop = M::Margin + (page.First ? M::FullHeader : M::ShortHeader);
        const int rowsDown =
            static_cast<int>((format.PageHeightMm() - M::Margin - page.MovesTop) / M::RowHeight);
        page.FirstRow = nextRow;
        page.RowCount = std::min(rows - nextRow, rowsDown * mostColumns);
        nextRow += page.RowCount;
        // One column of rows reads like the board; more only where the grid would not fit under one.
        for (int columns = 1; columns <= mostColumns; ++columns) {
            page.RowsPerColumn = (page.RowCount + columns - 1) / columns;
            if (page.RowsPerColumn > rowsDown || nextRow < rows) continue;
            const double movesBottom = page.MovesTop + page.RowsPerColumn * M::RowHeight;
            page.Grid =
                GridFrom(page.RowCount > 0 ? movesBottom + M::GridGap : page.MovesTop, picture, format);
            if (page.Grid) break;
        }
        const bool gridPlaced = page.Grid.has_value();
        pages.push_back(page);
        if (nextRow < rows) continue;
        if (gridPlaced) break;
        CardPage gridPage;
        gridPage.FirstRow = rows;
        gridPage.MovesTop = M::Margin + M::ShortHeader;
        gridPage.Grid = GridFrom(gridPage.MovesTop, picture, format);
        if (!gridPage.Grid) {
            // Taller than any page at this size of square: printed cut off rather than not at all.
            engine::Log::Warning("[Worksheet] a picture {} cells high does not fit the page at {} mm squares",
                                 picture.Rows(), format.CellMm);
            gridPage.Grid = GridFrom(gridPage.MovesTop, WorksheetPicture{}, format);
        }
        pages.push_back(gridPage);
        break;
    }
    return pages;
}
