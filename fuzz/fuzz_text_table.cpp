// The text-table reader: entries never hold their separator, and the three sections written back in the
// shipped format read back the same.
#include "fuzz_check.h"
#include "game/content/text_table_reader.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    const TextTable table = ReadTextTable(TextOf(data, size), "fuzz");
    std::string written;
    for (const auto* section : {&table.Names, &table.ScreenTexts, &table.ColorWords}) {
        for (const std::string& entry : *section) {
            Require(entry.find(TextTable::EntryEnd) == std::string::npos, "an entry holds no ';'");
            Require(!entry.starts_with(TextTable::SectionEnd), "an entry never starts with '$'");
            written += entry + ";\r\n";
        }
        written += "$\r\n";
    }
    const TextTable again = ReadTextTable(written, "fuzz");
    // A section the damaged text never closed comes back closed, with the same entries.
    Require(again.Names == table.Names && again.ScreenTexts == table.ScreenTexts &&
                again.ColorWords == table.ColorWords,
            "the sections written back read back the same");
    return 0;
}
