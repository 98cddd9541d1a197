#include "game/worksheet/worksheet_format.h"

std::optional<WorksheetPaper> WorksheetPaperNamed(std::string_view name) {
    if (name == "a4") return WorksheetPaper::A4;
    if (name == "letter") return WorksheetPaper::Letter;
    return std::nullopt;
}
