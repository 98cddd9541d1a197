/*
 * Runs an httplib server on a thread of its own and keeps what it receives for the test to read.
 * The handler works on the server's threads while the test calls the methods from its own, so the
 * list of forms, the queued statuses and the delay are shared under one mutex. The constructor
 * returns once the server is running, and Stop ends it and joins the thread.
 */
#include "support/form_server.h"

#include "support/wait_until.h"

#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <mutex>
#include <stdexcept>
#include <thread>

struct FormServer::State {
    httplib::Server server;
    std::thread listener;
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<ReceivedForm> received;
    std::deque<int> statuses;
    std::chrono::milliseconds delay{0};
};

namespace {

constexpr const char* host = "127.0.0.1";

} // namespace

FormServer::FormServer() : FormServer(0) {}

FormServer::FormServer(int wanted) : state(std::make_unique<State>()) {
    State& shared = *state;
    shared.server.Post(".*", [&shared](const httplib::Request& request, httplib::Response& response) {
        ReceivedForm form{request.body, request.get_header_value("Content-Type"), {}};
        for (const auto& [key, value] : request.params) form.Fields.emplace_back(key, value);
        int status = 200;
        std::chrono::milliseconds delay{0};
        {
            // One lock covers taking the status and storing the form, so the order of the forms
            // matches the order of the statuses. It is released before the delay, so a slow answer
            // blocks neither other requests nor Received.
            const std::lock_guard lock(shared.mutex);
            if (!shared.statuses.empty()) {
                status = shared.statuses.front();
                shared.statuses.pop_front();
            }
            shared.received.push_back(std::move(form));
            delay = shared.delay;
        }
        // Comes before the delay and the answer, so a waiting test can go on while the client
        // still has no reply.
        shared.arrived.notify_all();
        std::this_thread::sleep_for(delay);
        response.status = status;
        response.set_content("thanks", "text/plain");
    });
    if (wanted == 0)
        port = shared.server.bind_to_any_port(host);
    else if (shared.server.bind_to_port(host, wanted))
        port = wanted;
    // Port is still 0 when the wanted one could not be bound, and negative when no free one was
    // found.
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
    // Replaces statuses not yet used. After {500, 503}, three requests get 500, 503 and 200.
    state->statuses.assign(statuses.begin(), statuses.end());
}

void FormServer::DelayAnswers(std::chrono::milliseconds delay) {
    const std::lock_guard lock(state->mutex);
    // A request copies the delay as it arrives, so answers already waiting keep the old one.
    state->delay = delay;
}

std::vector<ReceivedForm> FormServer::Received() const {
    const std::lock_guard lock(state->mutex);
    return state->received;
}

bool FormServer::WaitForRequests(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(state->mutex);
    // Counts from construction, not from the previous call, and returns at once if enough have
    // come.
    return state->arrived.wait_for(lock, limit, [&] { return state->received.size() >= count; });
}

void FormServer::Stop() {
    // After the join the thread is no longer joinable, so the destructor may follow an explicit
    // Stop.
    if (!state->listener.joinable()) return;
    state->server.stop();
    state->listener.join();
}
