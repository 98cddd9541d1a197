#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One request as the server received it.
struct ReceivedForm {
    std::string Method;
    std::string Path;
    std::string Body;
    std::string ContentType;
    // The fields as the server decodes a URL-encoded body, in order.
    std::vector<std::pair<std::string, std::string>> Fields;
};

// A real HTTP server on 127.0.0.1 that takes form posts (and GETs) on any path, for tests of the web form:
// it keeps every request and answers 200, or the statuses it was told to give first, or holds its answers
// back. It listens from construction (on a free port, or on the given one) until Stop or destruction.
class FormServer {
  public:
    FormServer();
    explicit FormServer(int port);
    ~FormServer();
    FormServer(const FormServer&) = delete;
    FormServer& operator=(const FormServer&) = delete;

    int Port() const { return port; }
    // An address on this server for the web form.
    std::string Address() const;
    static std::string AddressAt(int port);

    // The answers to the next requests, in order; 200 after them.
    void AnswerNext(std::vector<int> statuses);
    // How long each answer waits before it goes out.
    void DelayAnswers(std::chrono::milliseconds delay);
    // Where a 3xx answer sends the client: a path on this server.
    void RedirectTo(std::string path);
    // From now on a request is taken and kept but not answered, until ReleaseAnswers or Stop.
    void HoldAnswers();
    void ReleaseAnswers();
    std::vector<ReceivedForm> Received() const;
    // Waits, at most `limit`, until `count` requests have come; false when they did not.
    bool WaitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    void Stop();

  private:
    struct State;
    std::unique_ptr<State> state;
    int port = 0;
};
