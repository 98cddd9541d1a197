// The "Dictations" reader: never past the text, every record within the format's limits, and what it
// read, written back in the shipped format, reads back the same.
#include "fuzz_check.h"
#include "game/content/catalogue_reader.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    const auto records = ReadCatalogue(TextOf(data, size));
    std::string written;
    for (const CatalogueRecord& record : records) {
        Require(record.Author.find_first_of(":;") == std::string::npos, "an author holds no ':' or ';'");
        Require(!record.Author.starts_with('.'), "an author never starts with the end marker");
        Require(record.Instructions.find(';') == std::string::npos, "moves hold no ';'");
        Require(record.Instructions.size() <= CatalogueRecord::LongestInstructions, "moves are cut");
        written += record.Author + ":" + record.Instructions + ";\r\n";
    }
    Require(ReadCatalogue(written + ".") == records, "the records written back read back the same");
    return 0;
}
