/*
 * Runs WebFormOutbox end to end: a post is stored in a file, sent by curl to a local FormServer
 * and removed from the file once delivered. Every outbox the fixture builds uses the same file, so
 * destroying one and building another plays a restart of the game. Sending goes on in the
 * background, so the tests wait for the server or the file to reach a state before they check it.
 */
#include "engine/net/outbox_file.h"
#include "engine/net/web_form_outbox.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"
#include "support/curl_environment.h"
#include "support/form_server.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto* const curlEnvironment = ::testing::AddGlobalTestEnvironment(new CurlEnvironment);

using namespace std::chrono_literals;

// Short waits, so a retry comes within a test's patience.
constexpr engine::RetryPolicy quickRetry{20ms, 80ms};

engine::FormFields Picture(const std::string& text) {
    return {{"entry.474520548", text}};
}

class WebFormDelivery : public ::testing::Test {
  protected:
    // Handed out as a unique_ptr so that a test can choose the moment the outbox is destroyed,
    // which stands for quitting. Each outbox gets a transport of its own.
    std::unique_ptr<engine::WebFormOutbox> Outbox(const std::string& address,
                                                  engine::HttpTimeouts timeouts = {}) {
        return std::make_unique<engine::WebFormOutbox>(
            file, address, std::make_unique<engine::CurlHttpTransport>(CurlEnvironment::Library(), timeouts),
            quickRetry);
    }

    // Reads the file itself instead of asking the outbox, so it shows what a restart would find. A
    // file that does not exist counts as no posts.
    std::vector<engine::FormFields> Stored() const {
        const auto text = engine::ReadWholeFile(file);
        return text ? engine::ParseOutbox(*text) : std::vector<engine::FormFields>{};
    }

    // The value of the one field of each post the server received.
    static std::vector<std::string> Texts(const FormServer& server) {
        std::vector<std::string> texts;
        // A form that arrived without fields shows up as a marker text, so a comparison fails
        // readably instead of indexing an empty list.
        for (const ReceivedForm& form : server.Received())
            texts.push_back(form.Fields.empty() ? "<no field>" : form.Fields[0].second);
        return texts;
    }

    // A port that nothing listens on now, and a server can take later.
    static int FreePort() {
        // The port number is copied out before the probe is destroyed and stops listening.
        FormServer probe;
        return probe.Port();
    }

    // Must stay declared before the file path, whose initialiser calls folder.Path(); members are
    // initialised in the order of declaration. Each test gets a new fixture and with it an empty
    // folder.
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Outbox.json";
};

TEST_F(WebFormDelivery, APostWaitsForTheServerAndArrivesOnceItIsUp) {
    const int port = FreePort();
    auto outbox = Outbox(FormServer::AddressAt(port));
    outbox->Post(Picture("1.4.0:Cat:Ann:41434547"));
    // The server starts only once the post is on disk, so the post has to outlive a time with
    // nobody listening and arrive by a retry.
    ASSERT_TRUE(WaitUntil([&] { return Stored().size() == 1; }));

    FormServer server(port);
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(Texts(server), std::vector<std::string>{"1.4.0:Cat:Ann:41434547"});
    // Waits because the server has the request before the outbox has read the answer and rewritten
    // its file.
    EXPECT_TRUE(WaitUntil([&] { return Stored().empty(); })) << "a delivered post leaves the outbox";
}

TEST_F(WebFormDelivery, APostFromAnEarlierRunArrivesAfterARestart) {
    const int port = FreePort();
    {
        auto earlier = Outbox(FormServer::AddressAt(port));
        earlier->Post(Picture("1.4.0:Cat:Ann:41434547"));
        earlier->Post(Picture("1.4.0:Dog:Ann:2125"));
        ASSERT_TRUE(WaitUntil([&] { return Stored().size() == 2; }));
    }
    FormServer server(port);
    // Nothing is posted to this outbox; both pictures can only come from the file, and in the
    // order they were posted.
    auto later = Outbox(server.Address());
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_EQ(Texts(server), (std::vector<std::string>{"1.4.0:Cat:Ann:41434547", "1.4.0:Dog:Ann:2125"}));
    EXPECT_TRUE(WaitUntil([&] { return Stored().empty(); }));
}

TEST_F(WebFormDelivery, ADeliveredPostIsNeverSentAgainNotEvenAfterARestart) {
    FormServer server;
    {
        auto outbox = Outbox(server.Address());
        outbox->Post(Picture("first"));
        ASSERT_TRUE(server.WaitForRequests(1));
        ASSERT_TRUE(WaitUntil([&] { return Stored().empty(); }));
        // Posts go out in order, so once a later one arrived an earlier one would have come again.
        outbox->Post(Picture("second"));
        ASSERT_TRUE(server.WaitForRequests(2));
        // The file must be empty before the restart: a post still stored there would rightly be
        // sent again.
        ASSERT_TRUE(WaitUntil([&] { return Stored().empty(); }));
    }
    auto restarted = Outbox(server.Address());
    // If the restarted outbox had sent an old post again, it would arrive ahead of this one and
    // show in the list.
    restarted->Post(Picture("third"));
    ASSERT_TRUE(server.WaitForRequests(3));
    EXPECT_EQ(Texts(server), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(WebFormDelivery, APostUnderWayWhenTheGameQuitsMayStillFinish) {
    FormServer server;
    server.DelayAnswers(300ms);
    {
        auto outbox = Outbox(server.Address());
        outbox->Post(Picture("sent just before quitting"));
        // The request has to be at the server before the block ends, or the outbox might be
        // destroyed with nothing under way. Its destructor then waits for the answer, which comes
        // after 300 ms.
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    // No waiting is needed: the outbox is already destroyed, so nothing writes the file any more.
    EXPECT_TRUE(Stored().empty()) << "the answer came within the grace, so the post is not sent again";
}

TEST_F(WebFormDelivery, AServerErrorIsTriedAgainUntilTheFormTakesIt) {
    FormServer server;
    // The first two attempts fail and the third gets the default 200, so the same text arrives
    // three times. The fourth request must then be the next post, not another repeat.
    server.AnswerNext({500, 503});
    auto outbox = Outbox(server.Address());
    outbox->Post(Picture("1.4.0:Cat:Ann:41434547"));
    ASSERT_TRUE(server.WaitForRequests(3));
    EXPECT_TRUE(WaitUntil([&] { return Stored().empty(); }));
    outbox->Post(Picture("next"));
    ASSERT_TRUE(server.WaitForRequests(4));
    EXPECT_EQ(Texts(server), (std::vector<std::string>{"1.4.0:Cat:Ann:41434547", "1.4.0:Cat:Ann:41434547",
                                                       "1.4.0:Cat:Ann:41434547", "next"}));
}

TEST_F(WebFormDelivery, APostIsOnDiskWhileARequestHangs) {
    FormServer server;
    server.HoldAnswers();
    // A short grace after the stop, so quitting the test does not wait the game's 1.5 s.
    auto outbox = Outbox(server.Address(), {10s, 30s, 100ms});
    outbox->Post(Picture("1.4.0:Cat:Ann:41434547"));
    ASSERT_TRUE(server.WaitForRequests(1));

    // The server took the first request and never answers it.
    const engine::PostReceipt dog = outbox->Post(Picture("1.4.0:Dog:Ann:2125"));
    // Read without waiting: Post must have the picture on disk by the time it returns. The first
    // one is still listed because no answer has confirmed it.
    EXPECT_EQ(Stored(), (std::vector{Picture("1.4.0:Cat:Ann:41434547"), Picture("1.4.0:Dog:Ann:2125")}));
    // The second post counts as sending although it is queued behind a request that hangs.
    EXPECT_EQ(outbox->StatusOf(dog.Ticket), engine::PostStatus::Sending);
    // Destroying the outbox gives the hanging request up after the 100 ms grace, and both posts
    // must stay stored for the next run.
    outbox.reset();
    EXPECT_EQ(Stored(), (std::vector{Picture("1.4.0:Cat:Ann:41434547"), Picture("1.4.0:Dog:Ann:2125")}));
}

TEST_F(WebFormDelivery, APostAnsweredWithARedirectLeavesTheOutboxOnlyOnceItsNewPageHasIt) {
    FormServer server;
    server.RedirectTo("/moved");
    // Each hop takes one answer from the queue and counts as a request of its own, so two attempts
    // make four requests.
    server.AnswerNext({301, 404, 301});
    auto outbox = Outbox(server.Address());
    const engine::PostReceipt receipt = outbox->Post(Picture("1.4.0:Cat:Ann:41434547"));
    // 301 then 404 on the new page: not delivered, tried again; 301 then 200: delivered.
    ASSERT_TRUE(server.WaitForRequests(4));
    EXPECT_TRUE(WaitUntil([&] { return outbox->StatusOf(receipt.Ticket) == engine::PostStatus::Delivered; }));
    EXPECT_TRUE(WaitUntil([&] { return Stored().empty(); }));
    std::vector<std::string> requests;
    for (const ReceivedForm& form : server.Received()) requests.push_back(form.Method + " " + form.Path);
    EXPECT_EQ(requests, (std::vector<std::string>{"POST /form", "POST /moved", "POST /form", "POST /moved"}));
    EXPECT_EQ(Texts(server), std::vector<std::string>(4, "1.4.0:Cat:Ann:41434547"));
}

} // namespace
