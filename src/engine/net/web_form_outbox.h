#pragma once

#include "engine/net/i_http_transport.h"
#include "engine/net/i_web_form.h"
#include "engine/net/outbox_store.h"
#include "engine/net/retry_delay.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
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
// One worker thread does the file and the network work; Post only hands the fields over, so the main
// thread never waits. A damaged outbox file is logged and kept beside itself as a copy, and the outbox
// starts empty.
class WebFormOutbox final : public IWebForm {
  public:
    static constexpr std::string_view FileName = OutboxStore::FileName;

    // `address` is the deployment's web-form address; anything but an http(s) address counts as none.
    WebFormOutbox(std::filesystem::path file, const std::string& address,
                  std::unique_ptr<IHttpTransport> transport, RetryPolicy retry = {});
    // Stops the worker; a request under way that the transport cuts short leaves its post in the file.
    ~WebFormOutbox() override;
    WebFormOutbox(const WebFormOutbox&) = delete;
    WebFormOutbox& operator=(const WebFormOutbox&) = delete;

    void Post(FormFields fields) override;

  private:
    using Clock = std::chrono::steady_clock;

    struct Waiting {
        FormFields Fields;
        int Failures = 0;
        Clock::time_point NextTry;
    };

    // -- on the worker thread only
    void Run(const std::stop_token& stop);
    void Load();
    void Store();
    // Moves the posts handed over since the last look into the outbox and stores it; false when none came.
    bool TakeHandedOver();
    void SendDue(const std::stop_token& stop);
    Clock::time_point NextTry() const;

    OutboxStore store;
    const std::string address;
    const std::unique_ptr<IHttpTransport> transport;
    const RetryPolicy retry;

    std::vector<Waiting> outbox;
    std::minstd_rand jitter{std::random_device{}()};

    // -- shared with the main thread
    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<FormFields> handedOver;

    // Last, so it starts once everything above is there and stops before any of it goes.
    std::jthread worker;
};

} // namespace engine
