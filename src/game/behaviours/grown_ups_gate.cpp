/*
 * Holds back an action until a button has been pressed without a break for HoldSeconds. Ask stores
 * the action and opens the panel, Update counts the hold, and both Cancel and a completed hold
 * close it. Only the completed hold runs the action.
 */
#include "game/behaviours/grown_ups_gate.h"

#include "engine/scene/world.h"
#include "engine/ui/selectable.h"

#include <algorithm>

void GrownUpsGate::Ask(Texts texts, std::function<void()> pass) {
    pending = std::move(pass);
    heldFor = 0;
    title->SetText(std::move(texts.Title));
    message->SetText(std::move(texts.Message));
    holdLabel->SetText(std::move(texts.Hold));
    cancelLabel->SetText(std::move(texts.Cancel));
    ShowProgress();
    panel->SetActive(true);
}

void GrownUpsGate::Cancel() {
    pending = nullptr;
    heldFor = 0;
    if (panel) panel->SetActive(false);
}

void GrownUpsGate::Update() {
    if (!IsShown()) return;
    const bool held = hold && hold->CurrentState() == engine::SelectionState::Pressed;
    // Only an unbroken hold counts: a child's taps never add up to it.
    heldFor = held ? heldFor + GetWorld().Time().UnscaledDeltaTime() : 0;
    ShowProgress();
    if (heldFor < HoldSeconds) return;
    // Taken out first because Cancel clears `pending`; the gate is already closed when the action
    // runs, so the action may open it again.
    std::function<void()> pass = std::move(pending);
    Cancel();
    if (pass) pass();
}

void GrownUpsGate::ShowProgress() {
    // The bar's right anchor is the share held: 1.5 of 3 seconds gives 0.5.
    if (progress) progress->SetAnchorMax({std::clamp(heldFor / HoldSeconds, 0.0f, 1.0f), 1});
}

void GrownUpsGate::OnCloned(const engine::CloneMap& map) {
    panel = map.Remap(panel);
    title = map.Remap(title);
    message = map.Remap(message);
    hold = map.Remap(hold);
    holdLabel = map.Remap(holdLabel);
    cancelLabel = map.Remap(cancelLabel);
    progress = map.Remap(progress);
}
