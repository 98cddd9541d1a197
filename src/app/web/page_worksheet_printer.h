#pragma once

#include "game/services/worksheet_printer.h"

// Printing in the browser: the page makes the PDF in its worksheet module, fetched only when a player
// prints (web/page/worksheet.js), and offers it as a download.
class PageWorksheetPrinter final : public IWorksheetPrinter {
  public:
    void Print(const WorksheetOrder& order) override;
    std::optional<bool> TakeOutcome() override;
};
