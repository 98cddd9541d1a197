/*
 * Delivers stored form posts one at a time from the browser's event loop. Post saves the outbox
 * and calls SendDue, which starts a fetch for the first due post or, when none is due, sets a
 * timer for the earliest one. The page's reply reaches Answered, which lets Finish remove or delay
 * the post and then calls SendDue again, so the chain goes on until nothing is left. With no
 * address, posts are only kept.
 */
#include "engine/web/browser_web_form_outbox.h"

#include "engine/base/log.h"

#include <algorithm>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <nlohmann/json.hpp>

namespace {

engine::web::BrowserWebFormOutbox* theOutbox = nullptr;
// Kept outside the class so that numbers go on rising from one outbox to the next, and a late
// answer meant for an earlier one can't match.
int lastRequest = 0;

// The fields go to the page as JSON and are encoded there as a form; the answer comes back through
// dictation_web_form_answered. A header of our own makes the browser ask the form first (a preflight): a
// form that allows CORS then takes the post and its status is read; one that does not never receives that
// request, and the post goes again as "no-cors", which a form on another site takes but whose status the
// page cannot see.
EM_JS(void, page_post_form, (int request, const char* address, const char* fieldsJson), {
    const body = new URLSearchParams(JSON.parse(UTF8ToString(fieldsJson)));
    const url = UTF8ToString(address);
    const answered = function(status, hidden, failure) {
        Module.ccall("dictation_web_form_answered", null, [ "number", "number", "number", "string" ],
                     [ request, status, hidden, failure ]);
    };
    fetch(url, {method : "POST", mode : "cors", headers : {"X-Requested-With" : "dictation"}, body : body})
        .then(function(answer) { answered(answer.status, 0, ""); })
        .catch(function() {
            fetch(url, {method : "POST", mode : "no-cors", body : body})
                .then(function(answer) { answered(answer.status, answer.type == "opaque" ? 1 : 0, ""); })
                .catch(function(error) { answered(0, 0, String(error)); });
        });
});

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dictation_web_form_answered(int request, int status, int hiddenStatus,
                                                                 const char* failure) {
    engine::web::BrowserWebFormOutbox::Answered(request, status, hiddenStatus != 0, failure);
}

namespace engine::web {

BrowserWebFormOutbox::BrowserWebFormOutbox(std::filesystem::path file, std::string address, RetryPolicy retry)
    : store(std::move(file)), address(OutboxAddress(address)), retry(retry) {
    theOutbox = this;
    // Loaded posts get fresh tickets from 1 up, no failures and a due time of now, so waits from
    // an earlier visit don't carry over.
    for (FormFields& fields : store.Load())
        outbox.push_back({++lastTicket, std::move(fields), 0, Clock::now()});
    if (this->address.empty() && !outbox.empty())
        Log::Warning("[Web form] no web-form address is set; {} posts wait in the outbox", outbox.size());
    SendDue();
}

BrowserWebFormOutbox::~BrowserWebFormOutbox() {
    // The timer holds a raw pointer to this object.
    if (timer) emscripten_clear_timeout(timer);
    theOutbox = nullptr;
}

PostReceipt BrowserWebFormOutbox::Post(FormFields fields) {
    // The counter moves only once the post fits. If lastTicket is 4 and the post is refused, it
    // stays 4 and the next accepted post gets 5.
    outbox.push_back({lastTicket + 1, std::move(fields), 0, Clock::now()});
    const std::string text = Text();
    if (text.size() > OutboxBudget) {
        outbox.pop_back();
        Log::Error("[Web form] the outbox is full ({} posts, {} bytes of at most {}); a post was refused",
                   outbox.size(), text.size(), OutboxBudget);
        return {};
    }
    const PostReceipt receipt{++lastTicket,
                              address.empty() ? PostStatus::WaitsForAddress : PostStatus::Sending};
    store.Store(text);
    if (address.empty())
        Log::Warning("[Web form] no web-form address is set; {} posts wait in the outbox", outbox.size());
    SendDue();
    return receipt;
}

PostStatus BrowserWebFormOutbox::StatusOf(PostTicket ticket) const {
    if (ticket == 0 || ticket > lastTicket) return PostStatus::Refused;
    const auto waiting =
        std::find_if(outbox.begin(), outbox.end(), [ticket](const Waiting& w) { return w.Ticket == ticket; });
    // An issued ticket leaves the outbox only through a successful Finish, so a missing one was
    // delivered.
    if (waiting == outbox.end()) return PostStatus::Delivered;
    if (address.empty()) return PostStatus::WaitsForAddress;
    // This tells of past failures, not of the request under way: a post being retried still reads
    // WaitsForNetwork, and an untried one queued behind another reads Sending.
    return waiting->Failures == 0 ? PostStatus::Sending : PostStatus::WaitsForNetwork;
}

std::string BrowserWebFormOutbox::Text() const {
    std::vector<FormFields> posts;
    posts.reserve(outbox.size());
    for (const Waiting& waiting : outbox) posts.push_back(waiting.Fields);
    return OutboxText(posts);
}

void BrowserWebFormOutbox::SendDue() {
    if (address.empty() || request != 0) return;
    const auto now = Clock::now();
    // The first due post goes, so one waiting out its delay doesn't hold up those behind it.
    const auto due =
        std::find_if(outbox.begin(), outbox.end(), [now](const Waiting& w) { return w.NextTry <= now; });
    if (due == outbox.end()) {
        WakeForNextTry();
        return;
    }
    // The index stays right during the request because Post only adds at the end; an iterator
    // could be invalidated by that growth.
    sending = static_cast<size_t>(due - outbox.begin());
    request = ++lastRequest;
    nlohmann::json pairs = nlohmann::json::array();
    for (const FormField& field : due->Fields) pairs.push_back({field.Key, field.Value});
    page_post_form(request, address.c_str(), pairs.dump().c_str());
}

void BrowserWebFormOutbox::Answered(int request, int status, bool hiddenStatus, const char* failure) {
    BrowserWebFormOutbox* outbox = theOutbox;
    if (!outbox || request != outbox->request) return;
    // Cleared before SendDue below, which returns at once while a request is set.
    outbox->request = 0;
    // Tested first because an opaque answer carries status 0 and would otherwise count as a
    // failure.
    if (hiddenStatus) {
        outbox->Finish(true, "the form's status is hidden from a page");
    } else if (status > 0) {
        outbox->Finish(status >= 200 && status < 300, "status " + std::to_string(status));
    } else {
        outbox->Finish(false, failure && *failure ? failure : "no answer");
    }
    outbox->SendDue();
}

void BrowserWebFormOutbox::Finish(bool delivered, const std::string& what) {
    if (delivered) {
        outbox.erase(outbox.begin() + static_cast<std::ptrdiff_t>(sending));
        store.Store(Text());
        Log::Info("[Web form] delivered a post ({}); {} wait", what, outbox.size());
        return;
    }
    Waiting& waiting = outbox[sending];
    // Counted before the delay is worked out, so the first failure passes 1 to RetryDelay.
    ++waiting.Failures;
    const auto delay =
        RetryDelay(retry, waiting.Failures, std::uniform_real_distribution<double>(0, 1)(jitter));
    waiting.NextTry = Clock::now() + delay;
    Log::Warning("[Web form] a post was not delivered ({}); next try in {} ms", what, delay.count());
}

// One timer serves the whole outbox: with posts due in 300 and 2000 ms it is set for 300.
void BrowserWebFormOutbox::WakeForNextTry() {
    if (timer) emscripten_clear_timeout(timer);
    timer = 0;
    if (outbox.empty()) return;
    auto earliest = Clock::time_point::max();
    for (const Waiting& waiting : outbox) earliest = std::min(earliest, waiting.NextTry);
    // The cast drops the fraction, so the timer may fire just before the post is due; SendDue then
    // finds nothing and sets it again. A time already past becomes 0.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(earliest - Clock::now());
    timer = emscripten_set_timeout(&BrowserWebFormOutbox::TimerFired,
                                   static_cast<double>(std::max<long long>(wait.count(), 0)), this);
}

void BrowserWebFormOutbox::TimerFired(void* outbox) {
    auto* self = static_cast<BrowserWebFormOutbox*>(outbox);
    // Compared before anything is read through the pointer.
    if (self != theOutbox) return;
    self->timer = 0;
    self->SendDue();
}

} // namespace engine::web
