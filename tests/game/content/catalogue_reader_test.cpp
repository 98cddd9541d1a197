/*
 * Feeds short catalogue texts to ReadCatalogue and compares both the records and the presence of a
 * warning. A record is an author, ':', instructions, ';' and a two-character line end, and a '.'
 * where a record would begin closes the text. Damage is no reason to return nothing: the records
 * already read must still come back.
 */
#include "engine/base/log.h"
#include "game/content/catalogue_reader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::string text;
    std::vector<CatalogueRecord> records;
    // Whether the reader must say that the text is damaged.
    bool damaged;
};

TEST(CatalogueReader, ReadsRecordsUpToTheEndMarkerAndStopsAtDamage) {
    // A lone LF or CR after ';' is skipped as one character, since skipping two after
    // "Ann:1100;\n" would turn Bob into ob. A missing ':' ends the reading, because running on to
    // the next ':' would take "A1100;\r\nB" for an author.
    const std::vector<Case> cases{
        {"one record", "Class 2b:53024315;\r\n.", {{"Class 2b", "53024315"}}, false},
        {"two records", "A:1100;\r\nB:2211;\r\n.", {{"A", "1100"}, {"B", "2211"}}, false},
        {"only the end marker", ".", {}, false},
        {"an empty author", ":53024315;\r\n.", {{"", "53024315"}}, false},
        {"any other two characters after ';' are skipped, and said",
         "A:1100;xyB:2211;\r\n.",
         {{"A", "1100"}, {"B", "2211"}},
         true},
        {"LF line ends keep every first letter",
         "Ann:1100;\nBob:2211;\n.",
         {{"Ann", "1100"}, {"Bob", "2211"}},
         true},
        {"CR line ends too", "Ann:1100;\rBob:2211;\r.", {{"Ann", "1100"}, {"Bob", "2211"}}, true},
        {"mixed line ends",
         "Ann:1100;\r\nBob:2211;\nCy:33;\r\n.",
         {{"Ann", "1100"}, {"Bob", "2211"}, {"Cy", "33"}},
         true},
        {"moves beyond the longest string are cut",
         "A:" + std::string(CatalogueRecord::LongestInstructions + 7, '1') + ";\r\n.",
         {{"A", std::string(CatalogueRecord::LongestInstructions, '1')}},
         true},
        {"a '.' inside a record is text", "A.b:11.0;\r\n.", {{"A.b", "11.0"}}, false},
        {"whatever follows the end marker", "A:1100;\r\n.garbage:22;\r\n", {{"A", "1100"}}, false},
        {"an empty text", "", {}, true},
        {"no end marker", "A:1100;\r\n", {{"A", "1100"}}, true},
        {"a record without ';'", "A:1100;\r\nB:2211", {{"A", "1100"}}, true},
        {"a record without ':'", "A:1100;\r\nB2211;\r\n.", {{"A", "1100"}}, true},
        {"a lost ':' runs into the next record", "A1100;\r\nB:2211;\r\n.", {}, true},
        {"the text ends right after ';'", "A:1100;", {{"A", "1100"}}, true},
        {"the text ends one character after ';'", "A:1100;\r", {{"A", "1100"}}, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the warnings of one text out of the count of the next.
        engine::LogCapture log;
        EXPECT_EQ(ReadCatalogue(c.text), c.records) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.damaged) << c.name;
        // A damaged file is said once, not once per line.
        EXPECT_LE(log.Count(engine::LogLevel::Warning), 2u) << c.name;
    }
}

} // namespace
