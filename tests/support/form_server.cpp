/*
 * Runs a local HTTP server whose answers a test can script. One handler serves both POST and GET:
 * on httplib's threads it copies the request, takes its status, records it, waits while answers
 * are held, sleeps for the delay and then replies. The test's thread steers it through the State
 * they share under one mutex, and two condition variables link the sides: arrived wakes a test
 * waiting for requests, released wakes held answers. Construction binds the socket before the
 * listener thread starts, and Stop frees held answers before it joins that thread.
 */
#include "support/form_server.h"

#include "support/wait_until.h"

#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <mutex>
#include <stdexcept>
#include <thread>

// The mutex guards the fields from received to stopping. The server and its listener thread are
// handled without it.
struct FormServer::State {
    httplib::Server server;
    std::thread listener;
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<ReceivedForm> received;
    std::deque<int> statuses;
    std::chrono::milliseconds delay{0};
    std::string redirectPath = "/moved";
    bool holding = false;
    bool stopping = false;
    mutable std::condition_variable released;
};

namespace {

constexpr const char* host = "127.0.0.1";

} // namespace

FormServer::FormServer() : FormServer(0) {}

FormServer::FormServer(int wanted) : state(std::make_unique<State>()) {
    State& shared = *state;
    // The handler keeps a reference to the heap-allocated State, whose address stays the same for
    // as long as the server object lives.
    const auto answer = [&shared](const httplib::Request& request, httplib::Response& response) {
        ReceivedForm form{
            request.method, request.path, request.body, request.get_header_value("Content-Type"), {}};
        for (const auto& [key, value] : request.params) form.Fields.emplace_back(key, value);
        int status = 200;
        std::chrono::milliseconds delay{0};
        std::string redirect;
        {
            std::unique_lock lock(shared.mutex);
            // With statuses 500 and 302 queued, the first request gets 500, the second 302 and
            // later ones 200. A status is used up on arrival, even if the answer is then held.
            if (!shared.statuses.empty()) {
                status = shared.statuses.front();
                shared.statuses.pop_front();
            }
            // Recorded before any waiting, so WaitForRequests also counts requests whose answers
            // are still held.
            shared.received.push_back(std::move(form));
            delay = shared.delay;
            redirect = shared.redirectPath;
            shared.arrived.notify_all();
            // The wait gives up the mutex, so other requests can still be recorded and
            // ReleaseAnswers can get in.
            shared.released.wait(lock, [&shared] { return !shared.holding || shared.stopping; });
            // A held request is never taken as a success, not even when the server goes.
            if (shared.holding) status = 503;
        }
        // Slept outside the lock, so a slow answer blocks neither the test's calls nor other
        // requests.
        std::this_thread::sleep_for(delay);
        response.status = status;
        if (status >= 300 && status < 400)
            response.set_header("Location", "http://" + std::string(host) + ":" +
                                                std::to_string(request.local_port) + redirect);
        response.set_content("thanks", "text/plain");
    };
    shared.server.Post(".*", answer);
    shared.server.Get(".*", answer);
    if (wanted == 0)
        port = shared.server.bind_to_any_port(host);
    else if (shared.server.bind_to_port(host, wanted))
        port = wanted;
    // A failed bind_to_port leaves port at 0 and a failed bind_to_any_port returns a negative
    // number, so one check covers both.
    if (port <= 0) throw std::runtime_error("the form server cannot listen on 127.0.0.1");
    // The socket listens from the bind on, so requests made before this thread runs wait for it.
    shared.listener = std::thread([&shared] { shared.server.listen_after_bind(); });
    // Stopping works only once the server runs, so a server stopped at once must first have started.
    if (!WaitUntil([&shared] { return shared.server.is_running(); })) {
        shared.server.stop();
        shared.listener.detach();
        throw std::runtime_error("the form server did not start");
    }
}

FormServer::~FormServer() {
    Stop();
}

std::string FormServer::Address() const {
    return AddressAt(port);
}

std::string FormServer::AddressAt(int port) {
    return "http://" + std::string(host) + ":" + std::to_string(port) + "/form";
}

void FormServer::AnswerNext(std::vector<int> statuses) {
    const std::lock_guard lock(state->mutex);
    // Replaces any statuses still waiting from an earlier call instead of adding to them.
    state->statuses.assign(statuses.begin(), statuses.end());
}

void FormServer::DelayAnswers(std::chrono::milliseconds delay) {
    const std::lock_guard lock(state->mutex);
    state->delay = delay;
}

void FormServer::RedirectTo(std::string path) {
    const std::lock_guard lock(state->mutex);
    state->redirectPath = std::move(path);
}

void FormServer::HoldAnswers() {
    const std::lock_guard lock(state->mutex);
    state->holding = true;
}

void FormServer::ReleaseAnswers() {
    {
        const std::lock_guard lock(state->mutex);
        state->holding = false;
    }
    state->released.notify_all();
}

std::vector<ReceivedForm> FormServer::Received() const {
    const std::lock_guard lock(state->mutex);
    return state->received;
}

bool FormServer::WaitForRequests(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(state->mutex);
    // Counts every request since construction, so a second wait needs the running total: after two
    // requests, waiting for one more means a count of 3.
    return state->arrived.wait_for(lock, limit, [&] { return state->received.size() >= count; });
}

void FormServer::Stop() {
    // Once joined, the thread is no longer joinable, so the destructor does nothing after an
    // explicit Stop.
    if (!state->listener.joinable()) return;
    // A held answer would keep its worker, and so the server, from ever stopping.
    {
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->released.notify_all();
    state->server.stop();
    state->listener.join();
}
