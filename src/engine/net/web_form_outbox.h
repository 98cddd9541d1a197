#pragma once

#include "engine/net/i_http_transport.h"
#include "engine/net/i_web_form.h"
#include "engine/net/outbox_file.h"
#include "engine/net/outbox_store.h"
#include "engine/net/retry_delay.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The web form with an outbox: every post goes into the outbox file first, and leaves it only once the
// form's address answered it with a 2xx status. A post that was not delivered (no network, a time-out,
// any other answer) is tried again while the game runs, with a growing, capped and jittered wait, and
// from the start of each later run. Without an address the posts wait in the file.
//
// Post writes the file on the caller's thread, so a post is on disk when Post returns, whatever the
// network is doing; a worker thread does the requests and never holds the outbox while one runs. The
// worker records deliveries in batches: the file is rewritten once the posts delivered since the last
// write are a third of those still waiting, and when a run of deliveries ends, so the bytes written grow
// with the posts delivered, not with their square. A kill in between sends those posts again next time.
class WebFormOutbox final : public IWebForm {
  public:
    static constexpr std::string_view FileName = OutboxStore::FileName;

    // `address` is the deployment's web-form address; anything but an http(s) address counts as none. A
    // post that would take the file past `budget` bytes is refused.
    WebFormOutbox(std::filesystem::path file, const std::string& address,
                  std::unique_ptr<IHttpTransport> transport, RetryPolicy retry = {},
                  size_t budget = OutboxBudget);
    // Stops the worker; a request under way that the transport cuts short leaves its post in the file.
    ~WebFormOutbox() override;
    WebFormOutbox(const WebFormOutbox&) = delete;
    WebFormOutbox& operator=(const WebFormOutbox&) = delete;

    PostReceipt Post(FormFields fields) override;
    PostStatus StatusOf(PostTicket ticket) const override;
    size_t WaitingCount() const override;

  private:
    using Clock = std::chrono::steady_clock;

    struct Waiting {
        PostTicket Ticket = 0;
        FormFields Fields;
        int Failures = 0;
        Clock::time_point NextTry;
    };

    static std::vector<Waiting> Loaded(OutboxStore& store);

    // -- with `mutex` held
    std::string Text(const FormFields* added = nullptr) const;
    PostStatus StatusOf(const Waiting& waiting) const;
    std::optional<size_t> NextDue() const;
    Clock::time_point NextTry() const;
    // Writes what `text` holds unless a later version of the outbox is already on disk; takes `lock` off
    // the outbox while the file is written.
    bool Write(std::unique_lock<std::mutex>& lock, const std::string& text);
    void RecordDeliveries(std::unique_lock<std::mutex>& lock);

    // -- on the worker thread only
    void Run(const std::stop_token& stop);
    void Answered(std::unique_lock<std::mutex>& lock, PostTicket ticket, const HttpAnswer& answer);

    OutboxStore store;
    const std::string address;
    const std::unique_ptr<IHttpTransport> transport;
    const RetryPolicy retry;
    const size_t budget;
    std::minstd_rand jitter{std::random_device{}()};

    // -- shared by the caller's thread and the worker
    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<Waiting> outbox;
    PostTicket lastTicket = 0;
    std::atomic<size_t> waitingCount = 0;
    // Each text of the outbox gets the next version; the file keeps the latest one written.
    std::uint64_t version = 0;
    // Delivered since the file was last written, and the status of the last of them, for the log.
    size_t unrecorded = 0;
    std::string lastDelivery;

    // Held while the file is written, so writes go one at a time and a late one never replaces a newer one.
    std::mutex fileMutex;
    std::uint64_t writtenVersion = 0;

    // Last, so it starts once everything above is there and stops before any of it goes.
    std::jthread worker;
};

} // namespace engine
