#pragma once

#include "engine/services/i_print_document.h"
#include "engine/services/i_qr_encoder.h"
#include "game/worksheet/worksheet_format.h"
#include "game/worksheet/worksheet_texts.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// One picture to print: its instruction string, and its name and author as the reader's language has them.
struct WorksheetEntry {
    std::string Instructions;
    std::string Name;
    std::string Author;
};

// What to print and how: the pictures, each as a child's card and then an adult's, in one language.
struct WorksheetRequest {
    std::vector<WorksheetEntry> Entries;
    WorksheetTexts Texts;
    WorksheetFormat Format;
    // The browser build's page; the QR code opens the picture there. Empty: the code holds the share code.
    std::string WebAppAddress;
};

// Draws every card of the request into `document`, the QR codes through `qr` (none: the share code is
// printed alone); returns the number of pages drawn.
int DrawWorksheet(const WorksheetRequest& request, engine::IPrintDocument& document,
                  const engine::IQrEncoder* qr);

// The request as a finished PDF from one of `documents`; empty (logged) when it could not be made.
std::vector<std::byte> MakeWorksheet(const WorksheetRequest& request,
                                     const engine::IPrintDocumentFactory& documents,
                                     const engine::IQrEncoder* qr);
