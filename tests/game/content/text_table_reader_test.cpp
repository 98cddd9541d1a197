/*
 * Runs ReadTextTable on short texts and compares the names, the screen texts, the colour words and
 * the presence of a warning. Entries end in ';' and each of the three sections closes with '$'.
 * Whatever was complete before the damage must be kept.
 */
#include "engine/base/log.h"
#include "game/content/text_table_reader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct Case {
    const char* name;
    std::string text;
    Texts names;
    Texts screenTexts;
    Texts colors;
    bool damaged;
};

TEST(TextTableReader, ReadsTheThreeSectionsAndKeepsWhatCameBeforeDamage) {
    // Two characters are skipped after each ';' and '$', so "A;xy$zwB;..$__$" leaves A, B and an
    // empty third section. A lone LF counts as one, or Dog would lose its D. An entry cut off
    // before its ';' is dropped, as C is in "B;\r\nC".
    const std::vector<Case> cases{
        {"three sections",
         "Cat;\r\nDog;\r\n$\r\nYes;\r\n$\r\nRed;\r\n$",
         {"Cat", "Dog"},
         {"Yes"},
         {"Red"},
         false},
        {"empty sections", "$\r\n$\r\n$", {}, {}, {}, false},
        {"an empty entry", ";\r\n$\r\n;\r\n$\r\n$", {""}, {""}, {}, false},
        {"whatever follows the last '$'",
         "A;\r\n$\r\nB;\r\n$\r\nC;\r\n$\r\nD;\r\n",
         {"A"},
         {"B"},
         {"C"},
         false},
        {"another line end is skipped as two characters, and said",
         "A;xy$zwB;..$__$",
         {"A"},
         {"B"},
         {},
         true},
        {"LF line ends keep every first letter",
         "Cat;\nDog;\n$\nYes;\n$\nRed;\n$",
         {"Cat", "Dog"},
         {"Yes"},
         {"Red"},
         true},
        {"an empty text", "", {}, {}, {}, true},
        {"no closing '$'", "A;\r\n$\r\nB;\r\n$\r\nC;\r\n", {"A"}, {"B"}, {"C"}, true},
        {"an entry without ';'", "A;\r\n$\r\nB;\r\nC", {"A"}, {"B"}, {}, true},
        {"cut inside the names", "A;\r\nB", {"A"}, {}, {}, true},
        {"cut right after a '$'", "A;\r\n$", {"A"}, {}, {}, true},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const TextTable table = ReadTextTable(c.text, "07");
        EXPECT_EQ(table.Names, c.names) << c.name;
        EXPECT_EQ(table.ScreenTexts, c.screenTexts) << c.name;
        EXPECT_EQ(table.ColorWords, c.colors) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.damaged) << c.name;
        EXPECT_LE(log.Count(engine::LogLevel::Warning), 2u) << c.name;
        if (c.damaged) {
            // The warning must quote the index passed in, so the log tells which table is damaged.
            EXPECT_TRUE(log.Contains("\"07\"")) << c.name;
        }
    }
}

} // namespace
