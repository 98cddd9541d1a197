#include "game/sections/audio.h"

#include "game/sections/go.h"

void GameManager::GameUI::Audio::Play() {
    if (!isMuted) ui.Get<GO>().menuSound->Play();
}

void GameManager::GameUI::Audio::ToggleMute() {
    isMuted = !isMuted;
    GO& go = ui.Get<GO>();
    go.checkSound->SetSprite(isMuted ? go.Sprites.boxChecked : go.Sprites.boxEmpty);
}
