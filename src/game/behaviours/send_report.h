#pragma once

#include "engine/net/i_web_form.h"
#include "engine/scene/component.h"
#include "game/text_index.h"

#include <array>
#include <string_view>

// The send dialog's report of what became of the picture just sent. Its messages are children named after
// the outcomes, and only the one for the post's status now shows: the web form is asked every frame while
// the report is up, so "sending" turns into "sent" or "kept" once the first try is answered.
class SendReport final : public engine::Cloneable<SendReport> {
  public:
    struct Message {
        engine::PostStatus Status;
        std::string_view Name;
        int Text;
    };
    static constexpr std::array<Message, 5> Messages{{
        {engine::PostStatus::Sending, "Sending", TextIndex::SendSending},
        {engine::PostStatus::Delivered, "Sent", TextIndex::SendSent},
        {engine::PostStatus::WaitsForNetwork, "KeptOffline", TextIndex::SendKeptOffline},
        {engine::PostStatus::WaitsForAddress, "KeptNoForm", TextIndex::SendKeptNoForm},
        {engine::PostStatus::Refused, "OutboxFull", TextIndex::SendOutboxFull},
    }};

    // Reports on the post of `receipt` from now on.
    void Follow(engine::PostReceipt receipt);
    void Update() override;

  private:
    void Show(engine::PostStatus status);

    engine::PostTicket ticket = 0;
    engine::PostStatus shown = engine::PostStatus::Refused;
};
