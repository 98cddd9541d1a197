/*
 * Hands the print buttons' actions to the Printing section, reached through the sections that
 * Start creates, so none of them may run before the screen has started.
 */
#include "game/game_manager.h"
#include "game/game_ui.h"
#include "game/sections/audio.h"
#include "game/sections/printing.h"

// The controls of printing, each with the click sound.

void GameManager::PrintBoard() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Printing>().PrintBoard();
}

void GameManager::PrintDrawing() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Printing>().PrintDrawing();
}

void GameManager::ClosePrintNotice() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Printing>().CloseNotice();
}
