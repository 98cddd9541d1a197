/*
 * Shows the receipt's status at once, then polls the web form by ticket and switches messages only
 * when the status differs. A zero ticket stops the polling, so the status first shown stays.
 */
#include "game/behaviours/send_report.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void SendReport::Follow(engine::PostReceipt receipt) {
    ticket = receipt.Ticket;
    Show(receipt.Status);
}

void SendReport::Update() {
    if (ticket == 0) return;
    const auto* form = GetWorld().GetSystem<engine::IWebForm>();
    if (!form) return;
    const engine::PostStatus now = form->StatusOf(ticket);
    if (now != shown) Show(now);
}

void SendReport::Show(engine::PostStatus status) {
    shown = status;
    for (const Message& message : Messages)
        if (engine::GameObject* child = GetGameObject().FindPath(message.Name))
            child->SetActive(message.Status == status);
}
