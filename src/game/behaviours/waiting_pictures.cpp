/*
 * Polls the web form's waiting count and rewrites the label only when it differs from the one last
 * shown.
 */
#include "game/behaviours/waiting_pictures.h"

#include "engine/net/i_web_form.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

#include <string>

void WaitingPictures::Update() {
    const auto* form = GetWorld().GetSystem<engine::IWebForm>();
    const size_t waiting = form ? form->WaitingCount() : 0;
    if (shown == waiting) return;
    auto* text = GetGameObject().GetComponent<engine::Text>();
    if (!text) return;
    text->SetText(std::to_string(waiting));
    // Set last, so a missing text is retried.
    shown = waiting;
}
