/*
 * Builds catalogue and text-table strings for tests. CatalogueOf and TextTableOf lay out given
 * content, while Catalogue and TextTable generate numbered content and pass it to them, so the
 * format is written in one place.
 */
#include "support/game_fixtures.h"

#include "game/text_index.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view lineEnd = "\r\n";

// Each entry ends in a semicolon and a line end, and "$" closes the section, so an empty list
// gives just "$". The line end between sections is added by the caller.
void AppendSection(std::string& table, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) table += entry + ";" + std::string(lineEnd);
    table += "$";
}

} // namespace

// One record of "A" and "32" gives "A:32;", a line end and "."; no records give only ".".
std::string GameFixtures::CatalogueOf(const std::vector<std::pair<std::string, std::string>>& records) {
    std::string text;
    for (const auto& [author, instructions] : records)
        text += author + ":" + instructions + ";" + std::string(lineEnd);
    return text + ".";
}

std::string GameFixtures::Catalogue(int count) {
    std::vector<std::pair<std::string, std::string>> records;
    for (int i = 0; i < count; ++i) records.emplace_back(fmt::format("Author {}", i), "320043454741");
    return CatalogueOf(records);
}

std::string GameFixtures::TextTableOf(const std::vector<std::string>& names,
                                      const std::vector<std::string>& texts,
                                      const std::vector<std::string>& colors) {
    std::string table;
    AppendSection(table, names);
    table += lineEnd;
    AppendSection(table, texts);
    table += lineEnd;
    AppendSection(table, colors);
    return table;
}

std::string GameFixtures::TextTable(std::string_view prefix, int names) {
    std::vector<std::string> nameList, texts, colors;
    for (int i = 0; i < names; ++i) nameList.push_back(fmt::format("{} name {}", prefix, i));
    // The texts that take a value end in its place holder.
    const auto takesValue = [](int t) {
        return t == ScreenText::MoveCount || t == WorksheetText::ByAuthor || t == WorksheetText::Continued ||
               t == WorksheetText::Saved;
    };
    // The index goes into the text, so a test can tell which entry is shown. Doubled braces come
    // out as a literal {0}: with prefix "en", entry t reads "en t {0}" if it takes a value and "en
    // t" otherwise.
    for (int t = 0; t < WorksheetText::End; ++t)
        texts.push_back(takesValue(t) ? fmt::format("{} {} {{0}}", prefix, t)
                                      : fmt::format("{} {}", prefix, t));
    for (int c = 0; c < 8; ++c) colors.push_back(fmt::format("{} colour {}", prefix, c));
    return TextTableOf(nameList, texts, colors);
}
