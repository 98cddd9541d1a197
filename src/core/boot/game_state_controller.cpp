/*
 * Has nothing to set up, so Init reports done at once.
 */
#include "core/boot/game_state_controller.h"

void GameStateController::Init() {
    MarkAsInitialized();
}
