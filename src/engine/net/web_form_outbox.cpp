/*
 * Delivers posts in the background from a single worker thread and keeps undelivered ones on disk.
 * Post only appends to `handedOver` under the mutex and wakes the worker, which moves the posts
 * into `outbox`, stores them and then sends those that are due. `outbox` is used by the worker's
 * methods alone and so needs no lock; `handedOver` is the state shared between threads. A failed
 * post stays in the outbox with a later NextTry, and the worker sleeps until the earliest one.
 */
#include "engine/net/web_form_outbox.h"

#include "engine/base/log.h"

#include <algorithm>

namespace engine {

namespace {

std::string Describe(const HttpAnswer& answer) {
    if (answer.Status) return "status " + std::to_string(*answer.Status);
    return answer.Failure;
}

} // namespace

// The thread may enter Run as soon as it is built, so the members Run uses must be constructed
// before `worker`. That order follows their declaration in the class, not this list.
WebFormOutbox::WebFormOutbox(std::filesystem::path file, const std::string& address,
                             std::unique_ptr<IHttpTransport> transport, RetryPolicy retry)
    : store(std::move(file)), address(OutboxAddress(address)), transport(std::move(transport)), retry(retry),
      worker([this](const std::stop_token& stop) { Run(stop); }) {}

// The stop request wakes a waiting worker and is passed on to a request under way. The join lets
// Run store what was handed over last, before the members are destroyed.
WebFormOutbox::~WebFormOutbox() {
    worker.request_stop();
    worker.join();
}

void WebFormOutbox::Post(FormFields fields) {
    {
        const std::lock_guard lock(mutex);
        handedOver.push_back(std::move(fields));
    }
    wake.notify_one();
}

void WebFormOutbox::Run(const std::stop_token& stop) {
    Load();
    if (address.empty() && !outbox.empty())
        Log::Warning("[Web form] no web-form address is set; {} posts wait in the outbox", outbox.size());
    for (;;) {
        {
            std::unique_lock lock(mutex);
            const auto handed = [this] { return !handedOver.empty(); };
            // Without an address or waiting posts there is nothing to time, so only a new post or
            // a stop ends the wait.
            if (address.empty() || outbox.empty())
                wake.wait(lock, stop, handed);
            else
                wake.wait_until(lock, stop, NextTry(), handed);
        }
        // Whatever came in is on disk before the worker stops or starts a request.
        TakeHandedOver();
        if (stop.stop_requested()) return;
        SendDue(stop);
    }
}

// Failure counts are not in the file, so after a restart stored posts are due at once and their
// delays begin anew.
void WebFormOutbox::Load() {
    for (FormFields& fields : store.Load()) outbox.push_back({std::move(fields), 0, Clock::now()});
}

void WebFormOutbox::Store() {
    std::vector<FormFields> posts;
    posts.reserve(outbox.size());
    for (const Waiting& waiting : outbox) posts.push_back(waiting.Fields);
    store.Store(posts);
}

// The swap keeps the lock short: the file is written after it is released, so Post does not wait
// for the disk.
bool WebFormOutbox::TakeHandedOver() {
    std::vector<FormFields> taken;
    {
        const std::lock_guard lock(mutex);
        taken.swap(handedOver);
    }
    if (taken.empty()) return false;
    for (FormFields& fields : taken) outbox.push_back({std::move(fields), 0, Clock::now()});
    Store();
    if (address.empty())
        Log::Warning("[Web form] no web-form address is set; {} posts wait in the outbox", outbox.size());
    return true;
}

void WebFormOutbox::SendDue(const std::stop_token& stop) {
    if (address.empty()) return;
    // A delivered post is erased and `next` stays, because the following post moves into its
    // place: with A, B, C and A delivered, B is now at 0. Posts taken in at the end of a round are
    // appended as due and go out in this same pass.
    for (size_t next = 0; next < outbox.size() && !stop.stop_requested();) {
        if (outbox[next].NextTry > Clock::now()) {
            ++next;
            continue;
        }
        const HttpAnswer answer = transport->PostForm(address, outbox[next].Fields, stop);
        // A request cut short by the stop is not counted as a failure; its post is still in the
        // file. One delivered despite the stop goes on to be erased and stored, or it would be
        // sent again at the next start.
        if (stop.stop_requested() && !answer.Delivered()) return;
        if (answer.Delivered()) {
            outbox.erase(outbox.begin() + static_cast<std::ptrdiff_t>(next));
            Store();
            Log::Info("[Web form] delivered a post ({}); {} wait", Describe(answer), outbox.size());
        } else {
            Waiting& waiting = outbox[next];
            ++waiting.Failures;
            const auto delay =
                RetryDelay(retry, waiting.Failures, std::uniform_real_distribution<double>(0, 1)(jitter));
            // Counted from the end of the request, not its start. With a first delay of 5 s, the
            // first failure waits 2.5 to 5 s and the third 10 to 20 s.
            waiting.NextTry = Clock::now() + delay;
            Log::Warning("[Web form] a post was not delivered ({}); next try in {} ms", Describe(answer),
                         delay.count());
            ++next;
        }
        TakeHandedOver();
    }
}

// An empty outbox would give time_point::max(), which Run avoids by calling this only when posts
// are waiting.
WebFormOutbox::Clock::time_point WebFormOutbox::NextTry() const {
    auto earliest = Clock::time_point::max();
    for (const Waiting& waiting : outbox) earliest = std::min(earliest, waiting.NextTry);
    return earliest;
}

} // namespace engine
