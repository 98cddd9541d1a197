/*
 * Plays the button click unless muted, and keeps the flag, the check box sprite and the stored
 * preference in step when the mute state is toggled or loaded.
 */
#include "game/sections/audio.h"

#include "game/sections/go.h"

void GameManager::GameUI::Audio::Play() {
    if (!isMuted) ui.Get<GO>().menuSound->Play();
}

void GameManager::GameUI::Audio::ToggleMute() {
    isMuted = !isMuted;
    ShowMuteState();
    ui.Prefs().SetInt("isMuted", isMuted ? 1 : 0);
}

void GameManager::GameUI::Audio::Load() {
    engine::IPreferenceStore& prefs = ui.Prefs();
    if (prefs.HasKey("isMuted")) {
        isMuted = prefs.GetInt("isMuted") == 1;
    } else {
        prefs.SetInt("isMuted", 0);
        isMuted = false;
    }
    ShowMuteState();
}

void GameManager::GameUI::Audio::ShowMuteState() {
    GO& go = ui.Get<GO>();
    // A checked box means muted, so the empty box is the state with sound.
    go.checkSound->SetSprite(isMuted ? go.Sprites.boxChecked : go.Sprites.boxEmpty);
}
