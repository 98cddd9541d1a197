#pragma once

#include "engine/math/vector2.h"
#include "engine/net/i_web_form.h"
#include "engine/ui/input_field.h"
#include "game/game_ui.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The editor of page 9, where the player draws a closed picture move by move, and its sending.
class GameManager::GameUI::DictationCreation {
  public:
    static constexpr int widthBorder = 10;
    static constexpr int heightBorder = 10;
    static constexpr int maxCount = 500;
    // The web form's one field.
    static constexpr std::string_view FormKey = "entry.474520548";
    // Names longer than this would not fit the dialog's inputs, nor a list entry once published.
    static constexpr size_t NameCharacterLimit = 32;

    explicit DictationCreation(GameUI& ui) : ui(ui) {}

    std::vector<engine::Vector2> PointList;
    std::optional<std::string> instruction;
    std::optional<std::string> optimizedInstruction;
    int x = 0, y = 0, xP = 0, yP = 0;
    int count = 0;
    bool isStartPoint = true;

    // -- the editor
    void StartCreateMode();
    void AddInstruction(int side);
    void UndoOrDoneInstruction();
    void CheckPoints();
    void CheckShowWarning();
    void DoneInstructions();
    void ResetCreateMode();

    // -- the optimiser and the sending
    void InstructionsOptimization();
    void TrySendDictation();
    // Shows the share code of the finished drawing, with the names typed so far, over the send dialog.
    void ShareDrawing();
    // The text input of the send dialog under its child `field` ("Dictation Name" or "Name").
    engine::InputField& SendDialogInput(std::string_view field) const;

    // A closed drawing of single steps (one direction character each, from its start point) as an instruction
    // string: the start dot two cells in from the picture's left and top edges, where the start lies in the
    // picture, then its moves.
    static std::string DrawingInstructions(std::string_view steps);
    // Moves, one direction character each, as count/direction pairs: one pair per straight run.
    static std::string Optimize(std::string_view moves);
    // A count of cells as one count digit: 0..9, then 'A' for 10 up to 'Z' for 35.
    static std::string IntToStrIntExtend(int i);
    // Where a marker of grid point (x, y) sits in the editor's grid.
    static engine::Vector2 MarkerPosition(int x, int y);
    // The vertex of grid point (x, y) in the editor line's own units.
    static engine::Vector2 LinePoint(int x, int y);

  private:
    // The send dialog shows either its form or, once a picture was sent, the report of what became of it.
    void ShowSendForm();
    void ShowSendReport(engine::PostReceipt receipt);
    void SetSendReportShown(bool shown);
    engine::GameObject& SendDialogCard() const;
    void ShowCount();
    void ShowLine();

    GameUI& ui;
};
