#pragma once

#include <optional>
#include <string_view>

enum class WorksheetPaper { A4, Letter };

// The paper the cards are printed on and the size of the squares drawn on it.
struct WorksheetFormat {
    static constexpr int SmallCellMm = 5;
    static constexpr int LargeCellMm = 10;

    WorksheetPaper Paper = WorksheetPaper::A4;
    int CellMm = LargeCellMm;

    double PageWidthMm() const { return Paper == WorksheetPaper::A4 ? 210.0 : 215.9; }
    double PageHeightMm() const { return Paper == WorksheetPaper::A4 ? 297.0 : 279.4; }
};

// "a4" or "letter"; none for anything else.
std::optional<WorksheetPaper> WorksheetPaperNamed(std::string_view name);

// The paper a country's printers are loaded with: Letter in North America and the few other countries that
// use it, A4 everywhere else and where the country is not known ("US", "DE", "").
WorksheetPaper WorksheetPaperOf(std::string_view region);
