/*
 * Cuts the catalogue text into author and move records in one forward pass, each record starting
 * where LineEndReader places the end of the previous line. Damage ends the loop with a log line
 * and keeps the records already read.
 */
#include "game/content/catalogue_reader.h"

#include "engine/base/log.h"
#include "game/content/line_end.h"

std::vector<CatalogueRecord> ReadCatalogue(std::string_view text) {
    std::vector<CatalogueRecord> records;
    LineEndReader lineEnds("the catalogue");
    size_t position = 0;
    while (true) {
        if (position >= text.size()) {
            engine::Log::Warning("[Dictations] the catalogue ends without its '.' after {} records",
                                 records.size());
            break;
        }
        if (text[position] == CatalogueRecord::CatalogueEnd) break;
        const size_t colon = text.find(CatalogueRecord::AuthorEnd, position);
        const size_t semicolon =
            colon == std::string_view::npos ? colon : text.find(CatalogueRecord::RecordEnd, colon + 1);
        // An author never holds ';': one there means this record lost its ':' and ran into the next.
        if (semicolon == std::string_view::npos ||
            text.substr(position, colon - position).find(CatalogueRecord::RecordEnd) !=
                std::string_view::npos) {
            engine::Log::Warning("[Dictations] record {} of the catalogue is damaged; {} records read",
                                 records.size() + 1, records.size());
            break;
        }
        // With "Ann:0102;" at position 0 the colon is at 3 and the semicolon at 8, so the moves
        // are the 8 - 3 - 1 = 4 characters "0102".
        std::string_view instructions = text.substr(colon + 1, semicolon - colon - 1);
        if (instructions.size() > CatalogueRecord::LongestInstructions) {
            engine::Log::Warning("[Dictations] the moves of record {} are {} characters long; only the first "
                                 "{} are read",
                                 records.size() + 1, instructions.size(),
                                 CatalogueRecord::LongestInstructions);
            instructions = instructions.substr(0, CatalogueRecord::LongestInstructions);
        }
        records.push_back({std::string(text.substr(position, colon - position)), std::string(instructions)});
        // Counts from the semicolon found in the text, so cut moves do not shift the next record.
        // The result may lie past the end; the size check at the top of the loop must run before
        // the text is indexed.
        position = lineEnds.Skip(text, semicolon + 1);
    }
    return records;
}
