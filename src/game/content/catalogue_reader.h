#pragma once

#include <string>
#include <string_view>
#include <vector>

// One picture of the built-in catalogue as the "Dictations" resource lists it.
struct CatalogueRecord {
    static constexpr char AuthorEnd = ':';
    static constexpr char RecordEnd = ';';
    static constexpr char CatalogueEnd = '.';

    std::string Author;
    std::string Instructions;

    bool operator==(const CatalogueRecord&) const = default;
};

// Reads the "Dictations" resource: records of author ':' instructions ';' and two line-end characters,
// then '.'. A damaged resource is read up to the last whole record before the damage, with a log line, and
// never past the end of the text.
std::vector<CatalogueRecord> ReadCatalogue(std::string_view text);
