#pragma once

#include "engine/net/i_web_form.h"
#include "engine/net/outbox_file.h"
#include "engine/net/outbox_store.h"
#include "engine/net/retry_delay.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace engine::web {

// The web form with its outbox in a browser page: the outbox file and its rules are WebFormOutbox's (a post
// leaves the file only once the form answered it, an undelivered one is tried again with a growing, capped
// and jittered wait, and again on every later visit), but the page has no threads: the browser's fetch
// sends one post at a time and calls back, and a browser timer wakes the next try.
//
// A form that allows CORS answers with its status: 2xx is delivered, anything else is tried again. A form on
// another site that allows no CORS answers a page with a hidden ("opaque") status; such an answer counts as
// delivered, since the form took the post, so there delivery is at most once: a post the form failed on
// (a 500) is lost. A failed request (no network) is tried again.
class BrowserWebFormOutbox final : public IWebForm {
  public:
    BrowserWebFormOutbox(std::filesystem::path file, std::string address, RetryPolicy retry = {});
    // An answer that arrives afterwards finds no outbox and is dropped; its post stays in the file.
    ~BrowserWebFormOutbox() override;
    BrowserWebFormOutbox(const BrowserWebFormOutbox&) = delete;
    BrowserWebFormOutbox& operator=(const BrowserWebFormOutbox&) = delete;

    PostReceipt Post(FormFields fields) override;
    PostStatus StatusOf(PostTicket ticket) const override;
    size_t WaitingCount() const override { return outbox.size(); }

    // From the page's fetch: the answer to request `request`.
    static void Answered(int request, int status, bool hiddenStatus, const char* failure);
    // From the page's timer.
    static void TimerFired(void* outbox);

  private:
    using Clock = std::chrono::steady_clock;

    struct Waiting {
        PostTicket Ticket = 0;
        FormFields Fields;
        int Failures = 0;
        Clock::time_point NextTry;
    };

    std::string Text() const;
    void SendDue();
    void Finish(bool delivered, const std::string& what);
    void WakeForNextTry();

    OutboxStore store;
    const std::string address;
    const RetryPolicy retry;
    std::vector<Waiting> outbox;
    PostTicket lastTicket = 0;
    std::minstd_rand jitter{std::random_device{}()};
    // The request under way, 0 when none, and the index of its post in the outbox.
    int request = 0;
    size_t sending = 0;
    long timer = 0;
};

} // namespace engine::web
