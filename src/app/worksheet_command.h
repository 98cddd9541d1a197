#pragma once

#include "options.h"

// `dictation worksheet`: writes dictations as printable cards, a child's and an adult's each, in one PDF.
// The exit code: 0 written, 1 when it could not be (the reason is logged).
int RunWorksheetCommand(const WorksheetOptions& options);
