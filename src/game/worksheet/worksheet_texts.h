#pragma once

#include "game/content/languages.h"
#include "game/content/text_table_reader.h"

#include <string>

// What the cards say, in one language.
struct WorksheetTexts {
    std::string Title;
    std::string ChildInstructions;
    std::string NameLine;
    std::string AdultHeading;
    std::string CodeCaption;
    std::string ByAuthor;
    std::string Continued;
    // The information line around its two counts: "Put a dot" 4 cells "from the left and" 2 cells "from
    // the top."
    std::string StartBefore;
    std::string StartBetween;
    std::string StartAfter;
    CellWords Cells;

    // The information line for a dot `left` cells from the left and `top` from the top of the grid.
    std::string StartLine(int left, int top) const;
    // `text` with "{0}" replaced by `value`.
    static std::string Filled(std::string_view text, std::string_view value);
};

// The texts of a language's table; a text the table lacks is empty.
WorksheetTexts WorksheetTextsOf(const TextTable& table, const Language& language);
