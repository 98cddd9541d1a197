/*
 * Shows a notice while the screen is wider than high and too low for buttons of full size. Each
 * update measures the screen again, so turning the device hides the notice without any event.
 */
#include "game/behaviours/turn_phone_notice.h"

#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/screens/look.h"
#include "game/sections/localization.h"
#include "game/text_index.h"

namespace {

// The column's least height holds its 48-unit buttons; they must still measure 44 dp (a 160th of an inch
// each) on the glass.
constexpr float columnMinimumHeight = Look::ColumnMinimumHeight;
constexpr float buttonUnits = Look::IconButton;
constexpr float buttonDp = 44;
constexpr float dpPerInch = 160;

} // namespace

bool TurnPhoneNotice::NeedsTurning(int widthPixels, int heightPixels, float dotsPerInch) {
    // An upright or square screen, or one with no known density, never asks for turning.
    if (widthPixels <= heightPixels || dotsPerInch <= 0) return false;
    // For example, 1080 pixels at 480 dots per inch make 360 dp.
    const float heightDp = static_cast<float>(heightPixels) * dpPerInch / dotsPerInch;
    return heightDp < columnMinimumHeight * buttonDp / buttonUnits;
}

void TurnPhoneNotice::Update() {
    const auto* screen = GetWorld().GetSystem<engine::Screen>();
    const bool turn = screen && NeedsTurning(screen->Width(), screen->Height(), screen->Dpi());
    if (panel && panel->ActiveSelf() != turn) panel->SetActive(turn);
    if (!turn || !message) return;
    // Until the game has started the message keeps the text it has.
    if (const auto* game = GetWorld().FindObjectOfType<GameManager>(); game && game->HasStarted())
        message->SetText(
            game->UI().Get<GameManager::GameUI::Localization>().LaterText(ScreenText::TurnPhone));
}

void TurnPhoneNotice::OnCloned(const engine::CloneMap& map) {
    panel = map.Remap(panel);
    message = map.Remap(message);
}
