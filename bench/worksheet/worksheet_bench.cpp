/*
 * Times making one PDF of worksheets for the whole catalogue, in two languages and two cell sizes.
 * The request is put together once from the resource folder, then each pass turns it into a
 * complete document in memory. Pages are counted separately from the card layout, and that count
 * turns the total time into a time per page.
 */
#include "engine/base/log.h"
#include "engine/cairo/cairo_pdf_document.h"
#include "engine/qrencode/qrencode_encoder.h"
#include "engine/sdl/font_files.h"
#include "engine/services/folder_resources.h"
#include "game/content/catalogue_reader.h"
#include "game/content/languages.h"
#include "game/worksheet/worksheet.h"
#include "game/worksheet/worksheet_layout.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// The shipped catalogue as a teacher prints it whole: every picture's two cards, named in `language`.
WorksheetRequest WholeCatalogue(const Language& language, int cellMm) {
    const engine::FolderResources resources;
    // A text that can't be loaded is read as an empty one, so the run goes on with whatever names
    // that gives.
    const TextTable table =
        ReadTextTable(resources.Load(std::string(language.Index)).value_or(""), language.Index);
    WorksheetRequest request{{}, WorksheetTextsOf(table, language), {WorksheetPaper::A4, cellMm}, ""};
    const auto catalogue = ReadCatalogue(resources.Load("Dictations").value_or(""));
    // The position in the catalogue is also the index of the name; a picture past the end of the
    // names is kept, with an empty name.
    for (size_t id = 0; id < catalogue.size(); ++id)
        request.Entries.push_back({catalogue[id].Instructions, id < table.Names.size() ? table.Names[id] : "",
                                   catalogue[id].Author});
    return request;
}

int PagesOf(const WorksheetRequest& request) {
    size_t pages = 0;
    // One card may take several pages and each picture has two cards: a layout of 3 pages adds 6.
    for (const WorksheetEntry& entry : request.Entries)
        pages += 2 * LayOutCard(ReadWorksheetPicture(entry.Instructions), request.Format).size();
    return static_cast<int>(pages);
}

// The whole catalogue as one PDF, from the pictures to its last byte; the figure is the time per page.
void BM_WholeCatalogueAsOnePdf(benchmark::State& state, const Language& language, int cellMm) {
    engine::Log::SetConsoleEnabled(false);
    const WorksheetRequest request = WholeCatalogue(language, cellMm);
    const engine::FontFiles fonts = engine::FontFiles::Locate();
    const engine::CairoPdfDocumentFactory documents({fonts.Regular, fonts.Bold});
    const engine::QrencodeEncoder qr;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto pdf = MakeWorksheet(request, documents, &qr);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    // Counted after the loop, so this extra layout stays out of the timing.
    const int pages = PagesOf(request);
    state.counters["pages"] = pages;
    state.counters["KiB"] = static_cast<double>(bytes) / 1024;
    // The rate multiplies pages by iterations and divides by the time; inverting it gives seconds
    // per page. For 100 pages, 5 iterations and 10 s: 10 / 500 = 0.02.
    state.counters["s_per_page"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
// The second argument is only a label; the language comes from its position in the table, so
// reordering that table changes what is measured.
BENCHMARK_CAPTURE(BM_WholeCatalogueAsOnePdf, en_10mm, languages[1], 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeCatalogueAsOnePdf, ru_10mm, languages[0], 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeCatalogueAsOnePdf, en_5mm, languages[1], 5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
