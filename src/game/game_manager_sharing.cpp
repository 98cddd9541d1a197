/*
 * Passes the sharing actions on to the Sharing section, and the editor's drawing to
 * DictationCreation, which holds it. The sections exist from Start on, so nothing here may be
 * called earlier.
 */
#include "game/game_manager.h"
#include "game/game_ui.h"
#include "game/sections/audio.h"
#include "game/sections/dictation_creation.h"
#include "game/sections/sharing.h"

// The controls of sharing, each with the click sound.

void GameManager::ShowShare() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Sharing>().ShowShare();
}

void GameManager::ShareDrawing() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::DictationCreation>().ShareDrawing();
}

void GameManager::CopyShareLink() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Sharing>().CopyLink();
}

void GameManager::ShowOpenCode() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Sharing>().ShowOpenCode();
}

void GameManager::PasteCode() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Sharing>().PasteCode();
}

void GameManager::OpenTypedCode() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Sharing>().OpenTypedCode();
}

// Sharing closes whichever of its dialogs is shown, so one action serves them all; the back key
// takes the same path in AnswerTopOverlay, without the click.
void GameManager::CloseSharing() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Sharing>().CloseShownDialog();
}

void GameManager::ShowFriends() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Sharing>().ShowFriends();
}

// No click here: Start calls this with a code the game was opened with, not a button.
void GameManager::OpenLink(std::string_view text) {
    ui->Get<GameUI::Sharing>().OpenFromOutside(text);
}
