#pragma once

#include "game/worksheet/worksheet_format.h"

#include <optional>
#include <string>

// One worksheet to print elsewhere: the picture as its share code, the language's text table ("01"), the
// paper, and the page the QR code opens.
struct WorksheetOrder {
    std::string ShareCode;
    std::string LanguageIndex;
    WorksheetFormat Format;
    std::string WebAppAddress;
};

// Prints where the program has no PDF writer of its own: the browser's page makes the PDF in a module it
// loads only then, and offers it as a download. The outcome comes later, once the page knows it.
class IWorksheetPrinter {
  public:
    virtual ~IWorksheetPrinter() = default;
    virtual void Print(const WorksheetOrder& order) = 0;
    // Whether the last print reached the player, once that is known (then only once).
    virtual std::optional<bool> TakeOutcome() = 0;
};
