#include "web/page_worksheet_printer.h"

#include "engine/base/log.h"

#include <emscripten.h>

namespace {

// The order goes to the page as text arguments, never as part of a script.
EM_JS(void, page_print_worksheet,
      (const char* code, const char* index, const char* paper, int cellMm, const char* address), {
          Module.printWorksheet({
              code : UTF8ToString(code),
              index : UTF8ToString(index),
              paper : UTF8ToString(paper),
              cellMm : cellMm,
              address : UTF8ToString(address)
          });
      });

// -1 while the page is still at it, then 1 for a download offered and 0 for none.
EM_JS(int, page_take_worksheet_outcome, (), {
    const outcome = Module.worksheetOutcome;
    if (typeof outcome != "boolean") return -1;
    Module.worksheetOutcome = undefined;
    return outcome ? 1 : 0;
});

} // namespace

void PageWorksheetPrinter::Print(const WorksheetOrder& order) {
    engine::Log::Info("[Print] the page prints a worksheet in {}", order.LanguageIndex);
    page_print_worksheet(order.ShareCode.c_str(), order.LanguageIndex.c_str(),
                         order.Format.Paper == WorksheetPaper::Letter ? "letter" : "a4", order.Format.CellMm,
                         order.WebAppAddress.c_str());
}

std::optional<bool> PageWorksheetPrinter::TakeOutcome() {
    const int outcome = page_take_worksheet_outcome();
    if (outcome < 0) return std::nullopt;
    return outcome == 1;
}
