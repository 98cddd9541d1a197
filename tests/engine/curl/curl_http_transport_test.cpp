/*
 * Posts forms through a real CurlHttpTransport to servers running inside the test process and
 * checks the HttpAnswer that comes back. Most tests go through Post, which builds a transport for
 * one request, so no connection is carried from one post to the next. FormServer replies from a
 * queue of statuses and records what arrived; SilentServer takes a request and stays mute, for the
 * test that stops a transfer halfway. A request that got no answer is told apart by its missing
 * Status.
 */
#include "support/curl_environment.h"
#include "support/form_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Registered during static initialisation, so it is in place before the first test runs.
// GoogleTest takes ownership of the environment and deletes it.
const auto* const curlEnvironment = ::testing::AddGlobalTestEnvironment(new CurlEnvironment);

// The empty stop token can never ask for a stop, so a request made here ends only by an answer, an
// error or the timeouts.
engine::HttpAnswer Post(std::string_view url, const engine::FormFields& fields,
                        engine::HttpTimeouts timeouts = {}) {
    engine::CurlHttpTransport transport(CurlEnvironment::Library(), timeouts);
    return transport.PostForm(url, fields, {});
}

TEST(CurlHttpTransport, PostsEveryFieldEscapedAndReportsTheStatus) {
    FormServer server;
    server.AnswerNext({201, 500, 404});
    const engine::FormFields fields{{"entry.1", "a b"}, {"k&=", "x+y/z"}};
    std::vector<int> statuses;
    // Three answers are queued for four requests: the fourth gets 200, the server's reply once its
    // queue is empty. A request without a status is noted as -1 and so fails the comparison.
    for (int request = 0; request < 4; ++request)
        statuses.push_back(Post(server.Address(), fields).Status.value_or(-1));
    EXPECT_EQ(statuses, (std::vector<int>{201, 500, 404, 200}));

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 4u);
    // The "&" and "=" inside the second key must be escaped, or the server would split the field
    // there. The space goes out as %20, and the real plus as %2B, since a bare "+" in a form body
    // reads as a space.
    EXPECT_EQ(received[0].Body, "entry.1=a%20b&k%26%3D=x%2By%2Fz");
    EXPECT_EQ(received[0].ContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].Fields,
              (std::vector<std::pair<std::string, std::string>>{{"entry.1", "a b"}, {"k&=", "x+y/z"}}));
}

// A form that moved answers with a redirect: the picture goes on to the new page as the same post, and
// only that page's answer counts.
TEST(CurlHttpTransport, ARedirectIsFollowedAsThePostWithItsBody) {
    struct Case {
        int redirect;
        int finalAnswer;
    };
    // Clients commonly turn a post into a GET without a body after 301, 302 or 303, while 307
    // keeps the method, so both kinds are tried. The last two rows end in an error on the new
    // page, which must not count as delivered although the redirect itself worked.
    for (auto [redirect, finalAnswer] :
         std::vector<Case>{{301, 200}, {302, 200}, {303, 200}, {307, 200}, {301, 404}, {302, 500}}) {
        FormServer server;
        server.RedirectTo("/moved");
        server.AnswerNext({redirect, finalAnswer});
        const engine::HttpAnswer answer = Post(server.Address(), {{"entry.1", "1.4.0:Cat:Ann:11"}});
        EXPECT_EQ(answer.Status, finalAnswer) << redirect;
        EXPECT_EQ(answer.Delivered(), finalAnswer == 200) << redirect;
        const auto received = server.Received();
        ASSERT_EQ(received.size(), 2u) << redirect;
        EXPECT_EQ(received[1].Method, "POST") << redirect;
        EXPECT_EQ(received[1].Path, "/moved") << redirect;
        EXPECT_EQ(received[1].Body, received[0].Body) << redirect;
        EXPECT_EQ(received[1].Body, "entry.1=1.4.0%3ACat%3AAnn%3A11") << redirect;
    }
}

TEST(CurlHttpTransport, OnlyTwoxxIsDelivered) {
    struct Case {
        int status;
        bool delivered;
    };
    // 199 and 299 are the edges of the range. The answers are built by hand, as Delivered needs no
    // request.
    for (auto [status, delivered] : std::vector<Case>{
             {200, true}, {204, true}, {299, true}, {199, false}, {304, false}, {400, false}, {503, false}})
        EXPECT_EQ((engine::HttpAnswer{status, {}}.Delivered()), delivered) << status;
    EXPECT_FALSE(engine::HttpAnswer{}.Delivered());
}

TEST(CurlHttpTransport, NoServerIsAFailureWithoutAStatus) {
    int port = 0;
    {
        // The server is gone at the end of the block, which leaves a port that was valid a moment
        // ago and now has no listener.
        FormServer gone;
        port = gone.Port();
    }
    const engine::HttpAnswer answer = Post(FormServer::AddressAt(port), {{"k", "v"}});
    EXPECT_FALSE(answer.Status);
    EXPECT_FALSE(answer.Failure.empty());
}

TEST(CurlHttpTransport, ASlowAnswerRunsIntoTheTimeOut) {
    FormServer server;
    // 600 ms is longer than both limits passed below, so the request is given up before the answer
    // is sent.
    server.DelayAnswers(std::chrono::milliseconds(600));
    const engine::HttpAnswer answer = Post(server.Address(), {{"k", "v"}},
                                           {std::chrono::milliseconds(500), std::chrono::milliseconds(100)});
    EXPECT_FALSE(answer.Delivered());
    EXPECT_FALSE(answer.Status);
}

// A server that takes the connection and the request and never answers, as a form stuck on its way.
class SilentServer {
  public:
    SilentServer() : listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port in the zeroed address is 0, which lets the system pick a free one; getsockname
        // can read it back only after bind.
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen");
        port = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (client >= 0) ::close(client);
        ::close(listener);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Address() const { return FormServer::AddressAt(port); }
    // Returns once a request has come in whole enough to show it is under way.
    bool WaitForRequest() {
        // Blocks until a client connects, then until four bytes are in, the length of "POST". The
        // connection stays open until the destructor, so the client sees neither an answer nor a
        // close.
        client = ::accept(listener, nullptr, nullptr);
        char start[4];
        return client >= 0 && ::recv(client, start, sizeof start, MSG_WAITALL) == sizeof start;
    }

  private:
    int listener;
    int client = -1;
    int port = 0;
};

// Quitting while the form keeps a request waiting: after the grace the request is given up, as not
// delivered, long before curl's own time-out.
TEST(CurlHttpTransport, AStopCutsARequestThatGetsNoAnswerShortAfterTheGrace) {
    SilentServer server;
    // Ten seconds and five minutes are far too long to matter here, so it is the 50 ms grace that
    // ends the request.
    engine::CurlHttpTransport transport(
        CurlEnvironment::Library(),
        {std::chrono::seconds(10), std::chrono::minutes(5), std::chrono::milliseconds(50)});
    std::stop_source quit;
    // Starts out as a delivered answer, so the missing status checked below must have been written
    // by the worker.
    engine::HttpAnswer answer{200, {}};
    std::thread worker([&] {
        answer = transport.PostForm(server.Address(), {{"k", "v"}}, quit.get_token());
    });
    // Kept and asserted only after the join: a failing ASSERT returns at once, and destroying a
    // thread that is still joinable terminates the program.
    const bool underWay = server.WaitForRequest();
    quit.request_stop();
    worker.join();
    ASSERT_TRUE(underWay);
    EXPECT_FALSE(answer.Status);
    EXPECT_EQ(answer.Failure, "cut short: the game is closing");
}

TEST(CurlHttpTransport, SpeaksOnlyHttpAndHttps) {
    // libcurl can speak more protocols than HTTP, so the transport has to refuse them itself;
    // otherwise the first address would name a local file. The last one has no scheme at all.
    for (const char* address :
         {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "/etc/hostname"}) {
        const engine::HttpAnswer answer = Post(address, {{"k", "v"}});
        EXPECT_FALSE(answer.Status) << address;
        EXPECT_FALSE(answer.Failure.empty()) << address;
    }
}

} // namespace
