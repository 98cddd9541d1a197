#include "game/worksheet/worksheet_texts.h"

#include "game/text_index.h"

#include <string_view>

namespace {

const std::string& ScreenTextOf(const TextTable& table, int index) {
    static const std::string none;
    return static_cast<size_t>(index) < table.ScreenTexts.size() ? table.ScreenTexts[index] : none;
}

// The Slavic rule picks One after 1, 21, 31..., Few after 2-4, 22-24...; a language with one plural has
// the same word in Few and Many, so the rule serves every table.
std::string_view CellWordFor(const CellWords& words, int count) {
    const int lastTwo = count % 100, last = count % 10;
    if (last == 1 && lastTwo != 11) return words.One;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return words.Few;
    return words.Many;
}

} // namespace

std::string WorksheetTexts::Filled(std::string_view text, std::string_view value) {
    std::string filled(text);
    if (const size_t at = filled.find("{0}"); at != std::string::npos) filled.replace(at, 3, value);
    return filled;
}

std::string WorksheetTexts::StartLine(int left, int top) const {
    const auto count = [this](int cells) {
        return std::to_string(cells) + " " + std::string(CellWordFor(Cells, cells));
    };
    return StartBefore + " " + count(left) + " " + StartBetween + " " + count(top) + " " + StartAfter;
}

WorksheetTexts WorksheetTextsOf(const TextTable& table, const Language& language) {
    const auto text = [&table](int index) { return ScreenTextOf(table, index); };
    // The board's information line is texts 7, 8 and 9; the game's title is text 0.
    return {text(0),
            text(WorksheetText::ChildInstructions),
            text(WorksheetText::NameLine),
            text(WorksheetText::AdultHeading),
            text(WorksheetText::CodeCaption),
            text(WorksheetText::ByAuthor),
            text(WorksheetText::Continued),
            text(7),
            text(8),
            text(9),
            language.Cells};
}
