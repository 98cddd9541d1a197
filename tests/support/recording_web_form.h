#pragma once

#include "engine/net/i_web_form.h"

#include <vector>

// The web form as tests see it: every post the game handed over, in order, each answered with the status
// the test chose (a test can change a post's status later to play its delivery).
class RecordingWebForm final : public engine::IWebForm {
  public:
    engine::PostReceipt Post(engine::FormFields fields) override {
        if (NextStatus == engine::PostStatus::Refused) return {};
        Posts.push_back(std::move(fields));
        Statuses.push_back(NextStatus);
        return {Posts.size(), NextStatus};
    }
    engine::PostStatus StatusOf(engine::PostTicket ticket) const override {
        if (ticket == 0 || ticket > Statuses.size()) return engine::PostStatus::Refused;
        return Statuses[ticket - 1];
    }
    size_t WaitingCount() const override {
        size_t waiting = 0;
        for (const engine::PostStatus status : Statuses) waiting += status != engine::PostStatus::Delivered;
        return waiting;
    }

    std::vector<engine::FormFields> Posts;
    // The status of each post in Posts, by ticket - 1.
    std::vector<engine::PostStatus> Statuses;
    engine::PostStatus NextStatus = engine::PostStatus::Sending;
};
