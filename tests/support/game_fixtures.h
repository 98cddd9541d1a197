#pragma once

#include <string>
#include <string_view>
#include <vector>

// Built-in resources for tests, written in the shipped format (CR LF line ends).
struct GameFixtures {
    // A catalogue of `count` dictations by "Author 0", "Author 1", ..., each a small closed square.
    static std::string Catalogue(int count);
    // A text table with the names "<prefix> name 0", ... and the screen texts "<prefix> 0" .. "<prefix> 52".
    static std::string TextTable(std::string_view prefix, int names);
    // Records as they stand in a catalogue: "author:instructions;" and a line end each, then ".".
    static std::string CatalogueOf(const std::vector<std::pair<std::string, std::string>>& records);
    // A text table from its three sections.
    static std::string TextTableOf(const std::vector<std::string>& names,
                                   const std::vector<std::string>& texts,
                                   const std::vector<std::string>& colors);
};
