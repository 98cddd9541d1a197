#pragma once

#include "engine/net/i_web_form.h"

#include <cstddef>

// The web form the shots lend the game: a picture a shot sends is answered as the shot says (kept for want
// of an address, or refused by a full outbox) and goes nowhere, so no shot ever posts to a real form and
// every shot starts with nothing waiting.
class KeptWebForm final : public engine::IWebForm {
  public:
    explicit KeptWebForm(engine::PostStatus answer) : answer(answer) {}

    engine::PostReceipt Post(engine::FormFields) override {
        if (answer == engine::PostStatus::Refused) return {};
        return {++kept, answer};
    }
    engine::PostStatus StatusOf(engine::PostTicket ticket) const override {
        return ticket != 0 && ticket <= kept ? answer : engine::PostStatus::Refused;
    }
    size_t WaitingCount() const override { return answer == engine::PostStatus::Delivered ? 0 : kept; }

  private:
    engine::PostStatus answer;
    size_t kept = 0;
};
