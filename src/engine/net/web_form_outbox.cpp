/*
 * Keeps posts in memory and on disk until the web form takes them, with one worker thread doing
 * the sending. Post adds to the outbox under the mutex, writes the file and wakes the worker; Run
 * sends whatever is due and passes the result to Answered, which removes the post or sets its next
 * try. The mutex guards the outbox and is released during requests and disk writes, so state read
 * before either may be out of date after it.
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

// The worker enters Run at once, so it must be declared after every member that Run uses. Tickets
// 1 to n belong to the n loaded posts, and new ones continue from there.
WebFormOutbox::WebFormOutbox(std::filesystem::path file, const std::string& address,
                             std::unique_ptr<IHttpTransport> transport, RetryPolicy retry, size_t budget)
    : store(std::move(file)), address(OutboxAddress(address)), transport(std::move(transport)), retry(retry),
      budget(budget), outbox(Loaded(store)), lastTicket(outbox.size()), waitingCount(outbox.size()),
      worker([this](const std::stop_token& stop) { Run(stop); }) {
    // No mutex is needed: without an address the worker leaves the outbox alone, and with one the
    // first test already ends the condition.
    if (this->address.empty() && !outbox.empty())
        Log::Warning("[Web form] no web-form address is set; {} posts wait in the outbox", outbox.size());
}

WebFormOutbox::~WebFormOutbox() {
    worker.request_stop();
    // Waits for Run to record its last deliveries while the members it uses still exist.
    worker.join();
}

std::vector<WebFormOutbox::Waiting> WebFormOutbox::Loaded(OutboxStore& store) {
    std::vector<Waiting> loaded;
    for (FormFields& fields : store.Load())
        loaded.push_back({loaded.size() + 1, std::move(fields), 0, Clock::now()});
    return loaded;
}

PostReceipt WebFormOutbox::Post(FormFields fields) {
    std::unique_lock lock(mutex);
    // Built before anything changes, so a refusal leaves the outbox and the ticket counter as they
    // were.
    const std::string text = Text(&fields);
    if (text.size() > budget) {
        Log::Error("[Web form] the outbox is full ({} posts, {} bytes of at most {}); a post was refused",
                   outbox.size(), text.size(), budget);
        return {};
    }
    const PostTicket ticket = ++lastTicket;
    outbox.push_back({ticket, std::move(fields), 0, Clock::now()});
    waitingCount = outbox.size();
    // Taken before Write, which releases the mutex: by the time it returns the worker may have
    // delivered and erased this post.
    const PostStatus status = StatusOf(outbox.back());
    if (address.empty())
        Log::Warning("[Web form] no web-form address is set; {} posts wait in the outbox", outbox.size());
    Write(lock, text);
    lock.unlock();
    wake.notify_one();
    return {ticket, status};
}

PostStatus WebFormOutbox::StatusOf(PostTicket ticket) const {
    const std::lock_guard lock(mutex);
    if (ticket == 0 || ticket > lastTicket) return PostStatus::Refused;
    const auto waiting =
        std::find_if(outbox.begin(), outbox.end(), [ticket](const Waiting& w) { return w.Ticket == ticket; });
    // Only a delivery takes a post out of the outbox.
    return waiting == outbox.end() ? PostStatus::Delivered : StatusOf(*waiting);
}

// Reads a separate count without taking the mutex, so each change to the outbox's size must update
// it too.
size_t WebFormOutbox::WaitingCount() const {
    return waitingCount;
}

// The caller holds the mutex. `added` is a post not yet in the outbox, written as the newest.
std::string WebFormOutbox::Text(const FormFields* added) const {
    std::vector<FormFields> posts;
    posts.reserve(outbox.size() + 1);
    for (const Waiting& waiting : outbox) posts.push_back(waiting.Fields);
    if (added) posts.push_back(*added);
    return OutboxText(posts);
}

PostStatus WebFormOutbox::StatusOf(const Waiting& waiting) const {
    if (address.empty()) return PostStatus::WaitsForAddress;
    return waiting.Failures == 0 ? PostStatus::Sending : PostStatus::WaitsForNetwork;
}

// Picks the oldest post that is due; an older one still waiting out its delay does not hold up the
// rest.
std::optional<size_t> WebFormOutbox::NextDue() const {
    const auto now = Clock::now();
    for (size_t index = 0; index < outbox.size(); ++index)
        if (outbox[index].NextTry <= now) return index;
    return std::nullopt;
}

WebFormOutbox::Clock::time_point WebFormOutbox::NextTry() const {
    auto earliest = Clock::time_point::max();
    for (const Waiting& waiting : outbox) earliest = std::min(earliest, waiting.NextTry);
    return earliest;
}

bool WebFormOutbox::Write(std::unique_lock<std::mutex>& lock, const std::string& text) {
    // Numbered under the same lock as the text was built, so a higher version is a later state. If
    // the worker takes 5 and Post takes 6 and writes first, 5 is skipped instead of bringing back
    // the older list.
    const std::uint64_t mine = ++version;
    lock.unlock();
    bool onDisk = false;
    {
        const std::lock_guard file(fileMutex);
        if (mine <= writtenVersion) {
            // A later version is on disk already: it holds everything this one did but what was delivered.
            onDisk = true;
        } else if (store.Store(text)) {
            writtenVersion = mine;
            onDisk = true;
        }
    }
    lock.lock();
    return onDisk;
}

void WebFormOutbox::RecordDeliveries(std::unique_lock<std::mutex>& lock) {
    if (unrecorded == 0) return;
    Log::Info("[Web form] {} posts delivered (the last answer: {}); {} wait", unrecorded, lastDelivery,
              outbox.size());
    unrecorded = 0;
    Write(lock, Text());
}

void WebFormOutbox::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        if (address.empty()) {
            // Nothing is ever sent; the worker only waits to be stopped.
            wake.wait(lock, stop, [] { return false; });
            break;
        }
        const std::optional<size_t> due = NextDue();
        if (!due) {
            // Writes pending deliveries before sleeping. This releases the mutex for a while, but
            // the waits below test dueNow first, so a post added meanwhile is not missed.
            RecordDeliveries(lock);
            const auto dueNow = [this] { return NextDue().has_value(); };
            if (outbox.empty())
                wake.wait(lock, stop, dueNow);
            else
                wake.wait_until(lock, stop, NextTry(), dueNow);
            continue;
        }
        // Copied, because Post may grow the vector during the request and invalidate indexes and
        // references.
        const PostTicket ticket = outbox[*due].Ticket;
        const FormFields fields = outbox[*due].Fields;
        // The request runs with the outbox free, so Post never waits for the network.
        lock.unlock();
        const HttpAnswer answer = transport->PostForm(address, fields, stop);
        lock.lock();
        // A try cut short by the stop is not counted as a failure, and its post stays in the file;
        // one that was delivered still goes to Answered.
        if (stop.stop_requested() && !answer.Delivered()) break;
        Answered(lock, ticket, answer);
    }
    // What was delivered is off the file before the game ends, so the next run does not send it again.
    RecordDeliveries(lock);
}

void WebFormOutbox::Answered(std::unique_lock<std::mutex>& lock, PostTicket ticket,
                             const HttpAnswer& answer) {
    // Only this thread takes posts out, so the post is still there.
    const auto sent =
        std::find_if(outbox.begin(), outbox.end(), [ticket](const Waiting& w) { return w.Ticket == ticket; });
    if (answer.Delivered()) {
        outbox.erase(sent);
        waitingCount = outbox.size();
        ++unrecorded;
        lastDelivery = Describe(answer);
        // Batches file writes, as each rewrites the whole outbox. From 10 posts, the third
        // delivery leaves 7 and 3 * 3 >= 7 triggers the write.
        if (unrecorded * 3 >= outbox.size()) RecordDeliveries(lock);
        return;
    }
    // Raised first, as RetryDelay counts from 1: with the default policy the first failure waits
    // 2.5 to 5 s, the second 5 to 10 s.
    ++sent->Failures;
    const auto delay =
        RetryDelay(retry, sent->Failures, std::uniform_real_distribution<double>(0, 1)(jitter));
    sent->NextTry = Clock::now() + delay;
    Log::Warning("[Web form] a post was not delivered ({}); next try in {} ms", Describe(answer),
                 delay.count());
}

} // namespace engine
