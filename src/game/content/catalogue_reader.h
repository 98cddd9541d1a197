#pragma once

#include <string>
#include <string_view>
#include <vector>

// One picture of the built-in catalogue as the "Dictations" resource lists it.
struct CatalogueRecord {
    static constexpr char AuthorEnd = ':';
    static constexpr char RecordEnd = ';';
    static constexpr char CatalogueEnd = '.';
    // The header and 2,000 moves: four times what the editor lets a player draw, and small enough that
    // a preview or a board of it stays cheap.
    static constexpr size_t LongestInstructions = 4 + 2 * 2000;

    std::string Author;
    std::string Instructions;

    bool operator==(const CatalogueRecord&) const = default;
};

// Reads the "Dictations" resource: records of author ':' instructions ';' and two line-end characters,
// then '.' (line ends as LineEndReader takes them). Longer move strings are cut to LongestInstructions.
// A damaged resource is read up to the last whole record before the damage, with a log line, and
// never past the end of the text.
std::vector<CatalogueRecord> ReadCatalogue(std::string_view text);
