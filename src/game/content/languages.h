#pragma once

#include <array>
#include <string_view>

// How a language writes a number of cells on the information line: the word after 1, after 2, 3 or 4,
// and after any other count ("1 клетку", "3 клетки", "7 клеток"; "1 cell", "2 cells"). Where the word
// after 2 differs from the word after 5, the language counts by the last digits, as Russian and Ukrainian
// do ("21 клетку", "22 клетки", "12 клеток").
struct CellWords {
    std::string_view One;
    std::string_view Few;
    std::string_view Many;

    // The word after `count` cells; a count below 0 (none known) takes the word after 5.
    constexpr std::string_view After(int count) const {
        const bool byLastDigits = Few != Many;
        const int last = byLastDigits ? count % 10 : count;
        const bool teen = byLastDigits && count % 100 >= 11 && count % 100 <= 14;
        if (last == 1 && !teen) return One;
        if (last >= 2 && last <= 4 && !teen) return Few;
        return Many;
    }
};

// The languages of the game's text tables, in the order of their resources "00", "01", ...: the
// options of the language selector and the buttons of the first-launch page. Name is the language's
// own name, the same as the display name of its locale (Code) in assets/locales.
struct Language {
    std::string_view Index;
    std::string_view Name;
    std::string_view Code;
    CellWords Cells;
};

// Only ever extended at the end: a player's stored language is the index.
constexpr std::array<Language, 7> languages{{
    {"00", "Русский", "ru", {"клетку", "клетки", "клеток"}},
    {"01", "English", "en", {"cell", "cells", "cells"}},
    {"02", "Deutsch", "de", {"Kästchen", "Kästchen", "Kästchen"}},
    {"03", "Français", "fr", {"carreau", "carreaux", "carreaux"}},
    {"04", "Español", "es", {"cuadrito", "cuadritos", "cuadritos"}},
    {"05", "Português", "pt", {"quadradinho", "quadradinhos", "quadradinhos"}},
    {"06", "Українська", "uk", {"клітинку", "клітинки", "клітинок"}},
}};

// The language of a text table index; none for an index without a table.
constexpr const Language* FindLanguage(std::string_view index) {
    for (const Language& language : languages)
        if (language.Index == index) return &language;
    return nullptr;
}
