/*
 * Exercises the outbox that stores form posts in a file and sends them from a worker thread, along
 * with its file format and its retry delays. The fixture gives each outbox a file in a temporary
 * folder and a transport that records requests instead of using the network. Tests hand over
 * posts, wait with a time limit for the worker to act, then compare the recorded requests with
 * what the file holds.
 */
#include "engine/base/log.h"
#include "engine/net/outbox_file.h"
#include "engine/net/retry_delay.h"
#include "engine/net/web_form_outbox.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"
#include "support/wait_until.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A transport that answers 200 and keeps what it was asked to send; while held, it does not answer
// until the outbox asks it to stop.
class RecordingTransport final : public engine::IHttpTransport {
  public:
    engine::HttpAnswer PostForm(std::string_view url, const engine::FormFields& fields,
                                std::stop_token stop) override {
        {
            // The outbox's worker calls this while the test thread reads the list, hence the lock.
            // The request is recorded before any holding, so a test can see that it went out
            // although it is still unanswered.
            const std::lock_guard lock(mutex);
            requests.push_back({std::string(url), fields});
        }
        if (held) {
            while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
            // An answer without a status means the post was not delivered, so the outbox has to
            // keep it.
            return {std::nullopt, "stopped"};
        }
        return {200, {}};
    }

    struct Request {
        std::string Url;
        engine::FormFields Fields;
    };
    // Returns a copy, so the caller can go through it without the lock while the worker adds more.
    std::vector<Request> Requests() const {
        const std::lock_guard lock(mutex);
        return requests;
    }

    std::atomic<bool> held = false;

  private:
    mutable std::mutex mutex;
    std::vector<Request> requests;
};

class WebFormOutboxTest : public ::testing::Test {
  protected:
    // The transport stays with the test, so it can be read after the outbox is gone.
    std::unique_ptr<engine::WebFormOutbox> Outbox(const std::string& address) {
        auto forward = std::make_unique<Forwarding>(transport);
        // Delays of 10 to 40 ms keep a retry well within the time a test waits.
        return std::make_unique<engine::WebFormOutbox>(file, address, std::move(forward),
                                                       engine::RetryPolicy{10ms, 40ms});
    }

    // A file that cannot be read counts as no posts, but one with damaged contents makes
    // ParseOutbox throw.
    std::vector<engine::FormFields> Stored() const {
        const auto text = engine::ReadWholeFile(file);
        return text ? engine::ParseOutbox(*text) : std::vector<engine::FormFields>{};
    }

    void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The outbox owns and destroys this object, which holds just a reference; the transport it
    // points to must outlive the outbox.
    struct Forwarding final : engine::IHttpTransport {
        explicit Forwarding(RecordingTransport& to) : to(to) {}
        engine::HttpAnswer PostForm(std::string_view url, const engine::FormFields& fields,
                                    std::stop_token stop) override {
            return to.PostForm(url, fields, std::move(stop));
        }
        RecordingTransport& to;
    };

    // Declared first, so it outlives the outboxes' workers, which may log.
    engine::LogCapture log;
    TempFolder folder;
    // Members are initialised in the order of declaration, so the folder has to come before this
    // path.
    const std::filesystem::path file = folder.Path() / "Outbox.json";
    RecordingTransport transport;
};

TEST(RetryDelay, DoublesFromTheFirstDelayUpToTheCapAndSpreadsOverItsUpperHalf) {
    const engine::RetryPolicy policy{100ms, 1000ms};
    struct Case {
        int failures;
        double random;
        long long milliseconds;
    };
    // The delay is the first one doubled for each further failure, capped, then scaled between
    // half and all of it by the random number. Five failures give 1600 ms, capped to 1000, and
    // random 0 halves that to 500. Random numbers outside 0 to 1 are clamped, so three failures
    // with 7 give the full 400 ms. A million failures must end at the cap and not overflow.
    for (auto [failures, random, milliseconds] : std::vector<Case>{{1, 1, 100},
                                                                   {1, 0, 50},
                                                                   {1, 0.5, 75},
                                                                   {2, 1, 200},
                                                                   {4, 1, 800},
                                                                   {5, 1, 1000},
                                                                   {5, 0, 500},
                                                                   {1'000'000, 1, 1000},
                                                                   {3, 7, 400},
                                                                   {3, -1, 200}})
        EXPECT_EQ(engine::RetryDelay(policy, failures, random).count(), milliseconds)
            << failures << " failures, random " << random;
}

TEST(OutboxFile, KeepsEveryFieldAsTypedAndRefusesWhatIsNoOutbox) {
    const std::vector<engine::FormFields> posts{{{"entry.474520548", "1.4.0:Кот: \"a\" & b:Ann:11"}},
                                                {{"a", ""}, {"b", "\n"}}};
    EXPECT_EQ(engine::ParseOutbox(engine::OutboxText(posts)), posts);
    // Valid JSON of the wrong shape is refused just like broken JSON, and so is an empty text.
    for (const char* damaged :
         {"", "{", "[]", "{\"posts\": 3}", "{\"posts\": [{\"fields\": [{\"key\": 1}]}]}", "{\"posts\": [{}]}",
          "{\"posts\": [{\"fields\": [7]}]}"})
        EXPECT_THROW(engine::ParseOutbox(damaged), std::runtime_error) << damaged;
}

TEST_F(WebFormOutboxTest, APostIsOnDiskBeforeItsRequestGoesOut) {
    // Set before the outbox exists, so that no request can be answered, and its post removed,
    // before the file is looked at.
    transport.held = true;
    auto outbox = Outbox("https://example.com/form");
    outbox->Post({{"k", "v"}});
    ASSERT_TRUE(WaitUntil([&] { return transport.Requests().size() == 1; }));
    EXPECT_EQ(Stored(), (std::vector<engine::FormFields>{{{"k", "v"}}}));
    EXPECT_EQ(transport.Requests()[0].Url, "https://example.com/form");
    // Quitting cuts the request short; the post stays for the next run.
    outbox.reset();
    EXPECT_EQ(Stored(), (std::vector<engine::FormFields>{{{"k", "v"}}}));
}

TEST_F(WebFormOutboxTest, PostsHandedOverJustBeforeQuittingAreKept) {
    std::vector<engine::FormFields> posted;
    for (int run = 0; run < 10; ++run) {
        // Without an address nothing is sent. Each outbox is destroyed at the end of its pass,
        // right after its last post, so its destructor must leave all three on disk, and the next
        // one must add to them: 30 posts in the end, in order.
        auto outbox = Outbox("");
        for (int post = 0; post < 3; ++post) {
            posted.push_back({{"k", std::to_string(run) + "." + std::to_string(post)}});
            outbox->Post(posted.back());
        }
    }
    EXPECT_EQ(Stored(), posted);
}

TEST_F(WebFormOutboxTest, WithoutAUsableAddressPostsWaitAndGoOutOnceOneIsSet) {
    for (const char* address : {"", "file:///etc/passwd", "ftp://example.com/form"}) {
        auto outbox = Outbox(address);
        outbox->Post({{"k", address}});
        // The address doubles as the value of the post, so this waits until the newest stored post
        // is the one from this pass.
        ASSERT_TRUE(WaitUntil([&] { return !Stored().empty() && Stored().back()[0].Value == address; }))
            << address;
    }
    EXPECT_TRUE(log.Contains("\"file:///etc/passwd\" is not a web address"));
    EXPECT_TRUE(transport.Requests().empty());

    auto outbox = Outbox("http://127.0.0.1:9/form");
    // A post leaves the file only after its answer, so an empty file means that all three requests
    // are already recorded.
    ASSERT_TRUE(WaitUntil([&] { return Stored().empty(); }));
    std::vector<std::string> sent;
    for (const auto& request : transport.Requests()) sent.push_back(request.Fields[0].Value);
    EXPECT_EQ(sent, (std::vector<std::string>{"", "file:///etc/passwd", "ftp://example.com/form"}));
}

TEST_F(WebFormOutboxTest, ADamagedOutboxIsKeptAsACopyAndTheOutboxStartsEmpty) {
    // The text breaks off inside a string, as after a write cut short.
    const std::string damage = "{\"posts\": [{\"fields\": [{\"key\": \"entry\", \"value\": \"Cat";
    WriteFile(file, damage);
    auto outbox = Outbox("https://example.com/form");
    outbox->Post({{"k", "new"}});
    ASSERT_TRUE(WaitUntil([&] { return transport.Requests().size() == 1; }));
    EXPECT_EQ(transport.Requests()[0].Fields, (engine::FormFields{{"k", "new"}}));
    EXPECT_TRUE(log.Contains("is damaged"));

    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("Outbox.json.damaged-"))
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(engine::ReadWholeFile(copies[0]), damage);
    // Stored would throw on the damaged text, so reaching an empty list also shows that the file
    // was rewritten.
    EXPECT_TRUE(WaitUntil([&] { return Stored().empty(); })) << "the outbox file is whole again";
}

} // namespace
