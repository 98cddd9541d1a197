// The page's worksheet module: a program of its own beside the game, which the page fetches only when a
// player prints, so the game's own download carries no PDF writer. The page copies in the files it reads
// from the game's (the two faces and the language's text table), hands it the picture's share code, and
// takes the PDF from /worksheet.pdf.
#include "engine/base/log.h"
#include "engine/cairo/cairo_pdf_document.h"
#include "engine/qrencode/qrencode_encoder.h"
#include "engine/services/folder_resources.h"
#include "game/content/languages.h"
#include "game/content/share_code.h"
#include "game/content/text_table_reader.h"
#include "game/worksheet/worksheet.h"

#include <emscripten.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace {

constexpr const char* pdfFile = "/worksheet.pdf";

// What a call hands back to the page, kept until the next call.
std::string answer;

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

std::string TableFile(std::string_view index) {
    return (engine::FolderResources::DefaultFolder() / (std::string(index) + ".txt")).string();
}

// The PDF of the order in /worksheet.pdf and the name the player sees; empty (logged) where it cannot be
// made.
std::string Print(std::string_view code, std::string_view index, std::string_view paper, int cellMm,
                  std::string_view address) {
    const ShareCodeResult read = DecodeShareCode(code);
    const auto* shared = std::get_if<SharedDictation>(&read);
    const Language* language = FindLanguage(index);
    const auto format = WorksheetPaperNamed(paper);
    if (!shared || !language || !format ||
        (cellMm != WorksheetFormat::SmallCellMm && cellMm != WorksheetFormat::LargeCellMm)) {
        engine::Log::Error("[Worksheet] the page's order is not one to print: language {}, paper {}, {} mm",
                           index, paper, cellMm);
        return {};
    }
    const auto tableText = engine::FolderResources().Load(index);
    if (!tableText) return {};
    const WorksheetRequest request{{{shared->Instructions, shared->Name, shared->Author}},
                                   WorksheetTextsOf(ReadTextTable(*tableText, index), *language),
                                   {*format, cellMm},
                                   std::string(address)};
    const engine::CairoPdfDocumentFactory documents({DICTATION_FONT_REGULAR, DICTATION_FONT_BOLD});
    const engine::QrencodeEncoder qr;
    const std::vector<std::byte> pdf = MakeWorksheet(request, documents, &qr);
    if (pdf.empty()) return {};
    std::ofstream out(pdfFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    if (!out.flush()) {
        engine::Log::Error("[Worksheet] could not write {}", pdfFile);
        return {};
    }
    return shared->Name.empty() ? request.Texts.Title : request.Texts.Title + " - " + shared->Name;
}

} // namespace

// The files a worksheet in the language of the text table `index` reads, as a JSON list of paths.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dictation_worksheet_files(const char* index) {
    return Answer(nlohmann::json{DICTATION_FONT_REGULAR, DICTATION_FONT_BOLD, TableFile(index)}.dump());
}

// Prints the picture of a share code as a child's and an adult's card; the name of the download, or
// empty when nothing was printed.
extern "C" EMSCRIPTEN_KEEPALIVE const char*
dictation_worksheet(const char* code, const char* index, const char* paper, int cellMm, const char* address) {
    return Answer(Print(code, index, paper, cellMm, address));
}

// The module waits for the page's calls.
int main() {
    return 0;
}
