#pragma once

#include "engine/scene/game_object.h"
#include "game/game_ui.h"
#include "game/worksheet/worksheet.h"

#include <string>

class IWorksheetPrinter;

// The Print controls of the board and of the send dialog: the dictation or the drawing as a worksheet PDF,
// handed to the program's outlet once a grown-up has passed the gate, then a notice of where it went. A
// program with a printer of its own (the page) gets the picture's share code instead. Where the program
// registered neither a PDF maker with an outlet nor a printer, the controls are not shown.
class GameManager::GameUI::Printing {
  public:
    explicit Printing(GameUI& ui) : ui(ui) {}

    void Load();
    bool CanPrint() const;
    // The Print controls in the language shown, where printing is possible.
    void ShowControls(engine::GameObject& button, bool shown) const;

    void PrintBoard();
    void PrintDrawing();
    void CloseNotice();
    // Shows the notice of a print made elsewhere once its outcome is known.
    void Update();

  private:
    void Print(WorksheetEntry entry);
    void PrintElsewhere(IWorksheetPrinter& printer, const WorksheetEntry& entry, WorksheetFormat format);
    void ShowNotice(const std::string& text);

    GameUI& ui;
    engine::GameObject* notice = nullptr;
    bool waitingForOutcome = false;
};
