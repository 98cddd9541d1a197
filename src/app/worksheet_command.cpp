/*
 * Turns a worksheet request into one PDF: the language gives the text table, the table gives the
 * names and the card texts, and these with the chosen dictations make the request that
 * MakeWorksheet draws with the fonts and the QR encoder. The table has to be read before the
 * entries, since catalogue names come from it. The PDF is built whole in memory and written last,
 * so a failure before that leaves the output path alone.
 */
#include "worksheet_command.h"

#include "engine/base/log.h"
#include "engine/cairo/cairo_pdf_document.h"
#include "engine/qrencode/qrencode_encoder.h"
#include "engine/sdl/font_files.h"
#include "engine/services/atomic_file.h"
#include "engine/services/folder_resources.h"
#include "engine/services/settings.h"
#include "game/content/catalogue_reader.h"
#include "game/content/share_code.h"
#include "game/worksheet/worksheet.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

namespace {

// The pictures asked for, named in the language of `table`; none, logged, when there is no such number.
std::optional<std::vector<WorksheetEntry>> EntriesOf(const WorksheetOptions& options,
                                                     const TextTable& table) {
    if (!options.Code.empty()) {
        const ShareCodeResult read = DecodeShareCode(options.Code);
        // A shared dictation brings its own name and author, so the language's table is not asked
        // for them.
        if (const auto* shared = std::get_if<SharedDictation>(&read))
            return std::vector<WorksheetEntry>{{shared->Instructions, shared->Name, shared->Author}};
        engine::Log::Error("[Worksheet] the code is not a whole share code");
        return std::nullopt;
    }
    const auto catalogueText = engine::FolderResources().Load("Dictations");
    const std::vector<CatalogueRecord> catalogue =
        catalogueText ? ReadCatalogue(*catalogueText) : std::vector<CatalogueRecord>{};
    // The id must be below the catalogue's size, which both callers below ensure. The name table
    // may be shorter: with 40 names, dictation 45 is still printed, with an empty name.
    const auto entryAt = [&](size_t id) {
        return WorksheetEntry{catalogue[id].Instructions, id < table.Names.size() ? table.Names[id] : "",
                              catalogue[id].Author};
    };
    std::vector<WorksheetEntry> entries;
    // All wins over a number and keeps the catalogue's order. A number out of range adds nothing,
    // which the empty check below turns into the error.
    if (options.All) {
        for (size_t id = 0; id < catalogue.size(); ++id) entries.push_back(entryAt(id));
    } else if (options.Id >= 0 && static_cast<size_t>(options.Id) < catalogue.size()) {
        entries.push_back(entryAt(static_cast<size_t>(options.Id)));
    }
    if (entries.empty()) {
        engine::Log::Error("[Worksheet] there is no dictation {}: the catalogue holds 0 to {}", options.Id,
                           static_cast<int>(catalogue.size()) - 1);
        return std::nullopt;
    }
    return entries;
}

} // namespace

int RunWorksheetCommand(const WorksheetOptions& options) {
    const auto language = std::find_if(languages.begin(), languages.end(),
                                       [&](const Language& each) { return each.Code == options.Language; });
    if (language == languages.end()) {
        engine::Log::Error("[Worksheet] the game has no language \"{}\"", options.Language);
        return 1;
    }
    // The player's language is matched by Code, but its text table is stored under Index.
    const auto tableText = engine::FolderResources().Load(std::string(language->Index));
    if (!tableText) {
        engine::Log::Error("[Worksheet] the text table of \"{}\" is missing", options.Language);
        return 1;
    }
    const TextTable table = ReadTextTable(*tableText, language->Index);
    auto entries = EntriesOf(options, table);
    if (!entries) return 1;
    // The entries are moved into the request, so from here on they are read from there, as the
    // count in the last message is.
    const WorksheetRequest request{std::move(*entries), WorksheetTextsOf(table, *language), options.Format,
                                   engine::Settings::Load(engine::Settings::DefaultPath()).WebAppAddress};
    const engine::FontFiles fonts = engine::FontFiles::Locate();
    const engine::CairoPdfDocumentFactory documents({fonts.Regular, fonts.Bold});
    const engine::QrencodeEncoder qr;
    const std::vector<std::byte> pdf = MakeWorksheet(request, documents, &qr);
    // No bytes means that no worksheet was made, so no empty file is written in its place.
    if (pdf.empty()) return 1;
    try {
        engine::WriteOutputFile(options.Out, {reinterpret_cast<const char*>(pdf.data()), pdf.size()});
    } catch (const std::exception& error) {
        engine::Log::Error("[Worksheet] could not write {}: {}", options.Out.string(), error.what());
        return 1;
    }
    std::cout << "Wrote " << options.Out.string() << ": " << request.Entries.size() << " pictures in "
              << options.Language << ", " << pdf.size() << " bytes\n";
    return 0;
}
