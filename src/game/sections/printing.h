#pragma once

#include "engine/scene/game_object.h"
#include "game/game_ui.h"
#include "game/worksheet/worksheet.h"

#include <string>

// The Print controls of the board and of the send dialog: the dictation or the drawing as a worksheet PDF,
// handed to the program's outlet once a grown-up has passed the gate, then a notice of where it went. Where
// the program registered no PDF maker or no outlet, the controls are not shown.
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

  private:
    void Print(WorksheetEntry entry);
    void ShowNotice(const std::string& text);

    GameUI& ui;
    engine::GameObject* notice = nullptr;
};
