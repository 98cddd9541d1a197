/*
 * Matches text exactly, case included: an unknown paper name gives none, while an unknown region
 * still gets a paper.
 */
#include "game/worksheet/worksheet_format.h"

#include <algorithm>
#include <array>

std::optional<WorksheetPaper> WorksheetPaperNamed(std::string_view name) {
    if (name == "a4") return WorksheetPaper::A4;
    if (name == "letter") return WorksheetPaper::Letter;
    return std::nullopt;
}

WorksheetPaper WorksheetPaperOf(std::string_view region) {
    // Upper-case two-letter codes, so "us" is not found and gives A4.
    static constexpr std::array<std::string_view, 14> letterCountries{
        "US", "CA", "MX", "PR", "GT", "SV", "NI", "CR", "PA", "DO", "CO", "VE", "CL", "PH"};
    return std::find(letterCountries.begin(), letterCountries.end(), region) != letterCountries.end()
               ? WorksheetPaper::Letter
               : WorksheetPaper::A4;
}
