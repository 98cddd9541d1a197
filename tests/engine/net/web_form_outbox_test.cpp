/*
 * Checks that posts handed to the outbox stay on disk until a server has taken them, together with
 * the retry delays and the file format behind that. The fixture runs each outbox on a file in a
 * temporary folder and connects it to a fake transport, so no request leaves the process. A test
 * steers the outbox's worker by waiting for a request, answering it or leaving it hanging, then
 * compares statuses, counts and the file. Destroying an outbox and opening another on the same
 * file plays the part of quitting and starting again.
 */
#include "engine/base/log.h"
#include "engine/net/outbox_file.h"
#include "engine/net/retry_delay.h"
#include "engine/net/web_form_outbox.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"
#include "support/wait_until.h"

#include <condition_variable>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::PostStatus;
using Posts = std::vector<engine::FormFields>;

// A transport that keeps what it was asked to send and answers every request with `AnswerAll`, or, when
// that is empty, holds each request until the test answers it (or the outbox asks it to stop), so a test
// knows where the worker is without guessing at times.
class GateTransport final : public engine::IHttpTransport {
  public:
    // Called by the outbox's worker and blocks it until there is an answer or a stop. The request
    // is recorded before the wait, so a test can see it while it is still held.
    engine::HttpAnswer PostForm(std::string_view url, const engine::FormFields& fields,
                                std::stop_token stop) override {
        std::unique_lock lock(mutex);
        requests.push_back({std::string(url), fields});
        // Requests and answers pair up by position: the third request takes answers[2], whether
        // that answer was given before or after the request came.
        const size_t mine = requests.size();
        // One condition variable serves both directions, so this also wakes a test blocked in
        // WaitForRequests.
        changed.notify_all();
        // The overload with a stop token also returns once a stop is requested, even while the
        // condition is false. Without it, a held request would keep the worker blocked while its
        // outbox is being destroyed.
        changed.wait(lock, stop, [&] { return answers.size() >= mine || AnswerAll; });
        // An answer given for this very request wins over AnswerAll.
        if (answers.size() >= mine) return answers[mine - 1];
        if (AnswerAll) return *AnswerAll;
        // Reached only when a stop ended the wait. The missing status has the same shape as the
        // network failure a test passes to Answer.
        return {std::nullopt, "stopped"};
    }

    struct Request {
        std::string Url;
        engine::FormFields Fields;
    };
    std::vector<Request> Requests() const {
        // The list is copied under the lock, because the worker may append to it while the test
        // reads.
        const std::lock_guard lock(mutex);
        return requests;
    }
    // Whether `count` requests have come (within a limit far above any real wait).
    bool WaitForRequests(size_t count) {
        std::unique_lock lock(mutex);
        // False means the limit ran out. Tests assert on the result before they index into
        // Requests(), which would otherwise be read past its end.
        return changed.wait_for(lock, 10s, [&] { return requests.size() >= count; });
    }
    // The answer to the next request not yet answered, under way or still to come.
    void Answer(engine::HttpAnswer answer) {
        {
            // The inner scope drops the lock before the notification, so the woken worker does not
            // block on it at once.
            const std::lock_guard lock(mutex);
            answers.push_back(std::move(answer));
        }
        changed.notify_all();
    }

    // Set before the outbox starts.
    std::optional<engine::HttpAnswer> AnswerAll = engine::HttpAnswer{200, {}};

  private:
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Request> requests;
    std::vector<engine::HttpAnswer> answers;
};

class WebFormOutboxTest : public ::testing::Test {
  protected:
    // The transport stays with the test, so it can be read after the outbox is gone.
    std::unique_ptr<engine::WebFormOutbox> Outbox(const std::string& address,
                                                  size_t budget = engine::OutboxBudget) {
        auto forward = std::make_unique<Forwarding>(transport);
        // Short delays keep the retry tests fast: by the RetryDelay rule the first retry comes
        // after 5 to 10 ms and no later one waits more than 40 ms.
        return std::make_unique<engine::WebFormOutbox>(file, address, std::move(forward),
                                                       engine::RetryPolicy{10ms, 40ms}, budget);
    }

    // The outbox as a later start would read it.
    std::vector<engine::FormFields> Stored() const {
        // A file that cannot be read counts as no posts, but a damaged one makes ParseOutbox
        // throw, so damage cannot pass for an empty outbox.
        const auto text = engine::ReadWholeFile(file);
        return text ? engine::ParseOutbox(*text) : std::vector<engine::FormFields>{};
    }

    void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The outbox takes ownership of its transport, so it is given this wrapper while the recorded
    // requests stay in the fixture. The reference is valid as long as the outbox is a local of the
    // test body, which ends before the fixture's members do.
    struct Forwarding final : engine::IHttpTransport {
        explicit Forwarding(GateTransport& to) : to(to) {}
        engine::HttpAnswer PostForm(std::string_view url, const engine::FormFields& fields,
                                    std::stop_token stop) override {
            return to.PostForm(url, fields, std::move(stop));
        }
        GateTransport& to;
    };

    // Declared first, so it outlives the outboxes' workers, which may log.
    engine::LogCapture log;
    TempFolder folder;
    // Built from folder, so it must be declared after it: members are initialised in the order of
    // their declaration.
    const std::filesystem::path file = folder.Path() / "Outbox.json";
    GateTransport transport;
};

engine::FormFields Picture(const std::string& text) {
    return {{"entry.474520548", text}};
}

// The full delay is the first one doubled for each further failure and then capped: 100, 200, 400,
// 800, and 1000 instead of 1600. The random number picks a point between half of that and all of
// it, so one failure with 0.5 gives 75 ms. Numbers outside 0 to 1 are clamped: three failures with
// 7 give 400, with -1 give 200. A million failures must still give the cap and not overflow.
TEST(RetryDelay, DoublesFromTheFirstDelayUpToTheCapAndSpreadsOverItsUpperHalf) {
    const engine::RetryPolicy policy{100ms, 1000ms};
    struct Case {
        int failures;
        double random;
        long long milliseconds;
    };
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
    // Quotes, an ampersand, non-Latin letters and a newline are the characters that escaping or
    // encoding could change; two fields in one post also check their order.
    const std::vector<engine::FormFields> posts{{{"entry.474520548", "1.4.0:Кот: \"a\" & b:Ann:11"}},
                                                {{"a", ""}, {"b", "\n"}}};
    EXPECT_EQ(engine::ParseOutbox(engine::OutboxText(posts)), posts);
    // The samples go from text that is not whole JSON to valid JSON of the wrong shape, such as a
    // number for the posts, a numeric key or a post without fields. Each must throw and not yield
    // a partly filled list.
    for (const char* damaged :
         {"", "{", "[]", "{\"posts\": 3}", "{\"posts\": [{\"fields\": [{\"key\": 1}]}]}", "{\"posts\": [{}]}",
          "{\"posts\": [{\"fields\": [7]}]}"})
        EXPECT_THROW(engine::ParseOutbox(damaged), std::runtime_error) << damaged;
}

TEST(OutboxFile, IsWrittenCompactly) {
    // The exact text matters because the outbox is bounded by the size of its file; a post without
    // fields still keeps its place.
    EXPECT_EQ(engine::OutboxText({{{"k", "a b"}}, {}}),
              R"({"posts":[{"fields":[{"key":"k","value":"a b"}]},{"fields":[]}]})");
}

TEST_F(WebFormOutboxTest, APostIsOnDiskWhenPostReturnsWhileARequestHangs) {
    // With no standing answer the first request hangs, which keeps the worker busy for the whole
    // test.
    transport.AnswerAll.reset();
    auto outbox = Outbox("https://example.com/form");
    const engine::PostReceipt first = outbox->Post(Picture("first"));
    // Read straight after Post without polling: the write has to be finished before Post returns.
    EXPECT_EQ(Stored(), Posts{Picture("first")});
    ASSERT_TRUE(transport.WaitForRequests(1));
    EXPECT_EQ(transport.Requests()[0].Url, "https://example.com/form");

    // The first request never answers; the next picture is on disk all the same.
    const engine::PostReceipt second = outbox->Post(Picture("second"));
    EXPECT_EQ(Stored(), (Posts{Picture("first"), Picture("second")}));
    EXPECT_EQ(outbox->StatusOf(first.Ticket), PostStatus::Sending);
    EXPECT_EQ(second.Status, PostStatus::Sending);
    // The post under way counts as waiting too, since no answer has confirmed it.
    EXPECT_EQ(outbox->WaitingCount(), 2u);
    // Quitting cuts the request short; both posts stay for the next run.
    outbox.reset();
    EXPECT_EQ(Stored(), (Posts{Picture("first"), Picture("second")}));
}

TEST_F(WebFormOutboxTest, PostsHandedOverJustBeforeQuittingAreKept) {
    std::vector<engine::FormFields> posted;
    for (int run = 0; run < 10; ++run) {
        // Each pass destroys its outbox right after three posts and the next one reads the same
        // file, so after ten runs all thirty posts must be there in order.
        auto outbox = Outbox("");
        for (int post = 0; post < 3; ++post) {
            posted.push_back(Picture(std::to_string(run) + "." + std::to_string(post)));
            outbox->Post(posted.back());
        }
    }
    EXPECT_EQ(Stored(), posted);
}

TEST_F(WebFormOutboxTest, PostsHandedOverWhileADeliveryIsRecordedAreKept) {
    transport.AnswerAll.reset();
    std::vector<engine::FormFields> waiting;
    {
        auto outbox = Outbox("https://example.com/form");
        outbox->Post(Picture("delivered"));
        // Makes sure the first request is under way, so the answer below belongs to a delivery in
        // progress.
        ASSERT_TRUE(transport.WaitForRequests(1));
        // The answer and the next posts race the worker's write of the delivery; every order must keep them.
        transport.Answer({200, {}});
        for (int post = 0; post < 5; ++post) {
            waiting.push_back(Picture(std::to_string(post)));
            outbox->Post(waiting.back());
        }
        // A second request shows that the worker has finished with the first post. It is left
        // unanswered, so the end of the scope cuts it short and its post must stay in the file.
        ASSERT_TRUE(transport.WaitForRequests(2));
        EXPECT_EQ(transport.Requests()[1].Fields, waiting[0]);
    }
    // Read after the outbox is destroyed, when its worker can no longer write.
    EXPECT_EQ(Stored(), waiting);
}

TEST_F(WebFormOutboxTest, APostSaysWhatBecameOfIt) {
    transport.AnswerAll.reset();
    auto outbox = Outbox("https://example.com/form");
    const engine::PostReceipt receipt = outbox->Post(Picture("cat"));
    EXPECT_EQ(receipt.Status, PostStatus::Sending);
    ASSERT_TRUE(transport.WaitForRequests(1));
    // An answer without a status means no server was reached, so the post is kept and tried again.
    transport.Answer({std::nullopt, "Could not resolve host"});
    ASSERT_TRUE(WaitUntil([&] { return outbox->StatusOf(receipt.Ticket) == PostStatus::WaitsForNetwork; }));
    EXPECT_EQ(outbox->WaitingCount(), 1u);

    ASSERT_TRUE(transport.WaitForRequests(2)) << "tried again";
    transport.Answer({200, {}});
    ASSERT_TRUE(WaitUntil([&] { return outbox->StatusOf(receipt.Ticket) == PostStatus::Delivered; }));
    EXPECT_EQ(outbox->WaitingCount(), 0u);
    // Polled because the delivered status may show before the file has been rewritten.
    EXPECT_TRUE(WaitUntil([&] { return Stored().empty(); }));
    // Zero is the ticket of a refused post, so asking about it gives the same status as a ticket
    // that was never handed out.
    EXPECT_EQ(outbox->StatusOf(0), PostStatus::Refused);
    EXPECT_EQ(outbox->StatusOf(receipt.Ticket + 1), PostStatus::Refused) << "never handed out";
}

TEST_F(WebFormOutboxTest, WithoutAUsableAddressPostsWaitAndGoOutOnceOneIsSet) {
    for (const char* address : {"", "file:///etc/passwd", "ftp://example.com/form"}) {
        auto outbox = Outbox(address);
        // The address doubles as the post's value, so the order of sending can be checked at the
        // end.
        const engine::PostReceipt receipt = outbox->Post({{"k", address}});
        EXPECT_EQ(receipt.Status, PostStatus::WaitsForAddress) << address;
        EXPECT_EQ(outbox->StatusOf(receipt.Ticket), PostStatus::WaitsForAddress) << address;
        // Posts of the earlier passes are still in the file, so the new one is the last.
        EXPECT_EQ(Stored().back()[0].Value, address);
    }
    EXPECT_TRUE(log.Contains("\"file:///etc/passwd\" is not a web address"));
    EXPECT_TRUE(transport.Requests().empty());

    // The transport is still the fake one with its standing 200 answer, so nothing has to listen
    // at this address.
    auto outbox = Outbox("http://127.0.0.1:9/form");
    EXPECT_EQ(outbox->WaitingCount(), 3u) << "the posts of earlier runs count";
    ASSERT_TRUE(WaitUntil([&] { return Stored().empty(); }));
    EXPECT_EQ(outbox->WaitingCount(), 0u);
    std::vector<std::string> sent;
    for (const auto& request : transport.Requests()) sent.push_back(request.Fields[0].Value);
    EXPECT_EQ(sent, (std::vector<std::string>{"", "file:///etc/passwd", "ftp://example.com/form"}));
}

TEST_F(WebFormOutboxTest, ADamagedOutboxIsKeptAsACopyAndTheOutboxStartsEmpty) {
    // JSON cut off in the middle of a string, as a half-finished write would leave it.
    const std::string damage = "{\"posts\": [{\"fields\": [{\"key\": \"entry\", \"value\": \"Cat";
    WriteFile(file, damage);
    auto outbox = Outbox("https://example.com/form");
    outbox->Post({{"k", "new"}});
    ASSERT_TRUE(transport.WaitForRequests(1));
    EXPECT_EQ(transport.Requests()[0].Fields, (engine::FormFields{{"k", "new"}}));
    EXPECT_TRUE(log.Contains("is damaged"));

    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("Outbox.json.damaged-"))
            copies.push_back(entry.path());
    // Exactly one copy, holding the damaged bytes unchanged, so what was in the file can still be
    // recovered by hand.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(engine::ReadWholeFile(copies[0]), damage);
    EXPECT_TRUE(WaitUntil([&] { return Stored().empty(); })) << "the outbox file is whole again";
}

// Every file the outbox writes on its way to the bound and back down reads back, within the bound, with
// every post that still waits, the oldest first.
TEST_F(WebFormOutboxTest, AnOutboxAtItsBoundDeliversAndReadsBackAtEveryStep) {
    constexpr size_t budget = 1000;
    transport.AnswerAll.reset();
    auto outbox = Outbox("https://example.com/form", budget);
    std::vector<engine::FormFields> kept;
    // Must return nothing, because a failing ASSERT leaves only this lambda and not the test.
    const auto readsBack = [&](const std::string& step) {
        const auto text = engine::ReadWholeFile(file);
        ASSERT_TRUE(text) << step;
        EXPECT_LE(text->size(), budget) << step;
        const auto stored = engine::ParseOutbox(*text);
        // Deliveries are written in batches: the file may still hold some delivered posts, never lose one.
        ASSERT_GE(stored.size(), outbox->WaitingCount()) << step;
        // Also guards the next line, where a longer list would put the start of the range before
        // kept.begin().
        ASSERT_LE(stored.size(), kept.size()) << step;
        // Posts leave from the front, so the file must equal the tail of kept. With 15 kept and 6
        // delivered it may hold 9 to 15 posts, and they must be the last ones.
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), kept.end() - std::ssize(stored))) << step;
    };

    engine::PostReceipt receipt;
    // Posts until one comes back with ticket 0. The body runs only for accepted pictures, so the
    // refused one never gets into kept.
    for (int picture = 0; (receipt = outbox->Post(Picture("picture " + std::to_string(picture)))).Ticket;
         ++picture) {
        kept.push_back(Picture("picture " + std::to_string(picture)));
        readsBack("post " + std::to_string(picture));
    }
    ASSERT_GT(kept.size(), 10u);
    EXPECT_EQ(receipt.Status, PostStatus::Refused);
    EXPECT_TRUE(log.Contains("the outbox is full"));
    EXPECT_EQ(Stored(), kept) << "the refused picture is not in the file";
    EXPECT_EQ(outbox->WaitingCount(), kept.size());

    for (size_t delivered = 1; delivered <= kept.size(); ++delivered) {
        // Requests come one at a time, oldest first, so request number `delivered` must carry the
        // post at index `delivered - 1`.
        ASSERT_TRUE(transport.WaitForRequests(delivered));
        EXPECT_EQ(transport.Requests()[delivered - 1].Fields, kept[delivered - 1]);
        transport.Answer({200, {}});
        ASSERT_TRUE(WaitUntil([&] { return outbox->WaitingCount() == kept.size() - delivered; }));
        readsBack("delivery " + std::to_string(delivered));
    }
    ASSERT_TRUE(WaitUntil([&] { return Stored().empty(); }));
    EXPECT_NE(outbox->Post(Picture("room again")).Ticket, 0u);
}

TEST_F(WebFormOutboxTest, AFileAtTheBudgetRefusesANewPictureAndKeepsEveryWaitingOne) {
    const std::string longText(1000, 'x');
    // What one more post adds to the file, its separating comma included, found by comparing a
    // file of two with a file of one.
    const size_t each = engine::OutboxText({Picture(longText), Picture(longText)}).size() -
                        engine::OutboxText({Picture(longText)}).size();
    // Full but for less than the room of one more picture of twice the length.
    const Posts waiting((engine::OutboxBudget - engine::OutboxText({}).size() - each) / each,
                        Picture(longText));
    WriteFile(file, engine::OutboxText(waiting));
    auto outbox = Outbox("");
    EXPECT_EQ(outbox->WaitingCount(), waiting.size());
    const engine::PostReceipt refused = outbox->Post(Picture(longText + longText));
    EXPECT_EQ(refused.Status, PostStatus::Refused);
    EXPECT_EQ(outbox->StatusOf(refused.Ticket), PostStatus::Refused);
    // A refusal must leave the file as it was, with no older post dropped to make room.
    EXPECT_EQ(Stored(), waiting);
    EXPECT_NE(outbox->Post(Picture("small")).Ticket, 0u) << "a picture that fits is still kept";
    EXPECT_LE(engine::ReadWholeFile(file)->size(), engine::OutboxBudget);
}

} // namespace
