#include "engine/curl/curl_http_transport.h"

#include "engine/net/web_address.h"

#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace engine {

namespace {

constexpr long longestRedirectChain = 5;

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

std::string Escape(CURL* handle, std::string_view text) {
    char* escaped = curl_easy_escape(handle, text.data(), static_cast<int>(text.size()));
    if (!escaped) throw std::bad_alloc();
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

// The fields a = "x y" and b = "1&2" become a=x%20y&b=1%262, so a separator inside a value cannot
// split it.
std::string FormBody(CURL* handle, const FormFields& fields) {
    std::string body;
    for (const FormField& field : fields) {
        if (!body.empty()) body += '&';
        body += Escape(handle, field.Key) + '=' + Escape(handle, field.Value);
    }
    return body;
}

// The answer's body is not needed; taking it keeps curl from printing it.
size_t DiscardBody(char*, size_t size, size_t count, void*) {
    // Reporting fewer bytes than were offered would make curl fail the transfer.
    return size * count;
}

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using Multi = std::unique_ptr<CURLM, MultiDeleter>;

// Runs the transfer until it ends (its result), or until `grace` after a stop request (absent), whichever
// comes first. A stop wakes the wait at once: curl's own idle wait is a second long, and a quit must not
// take that much longer.
std::optional<CURLcode> Perform(CURL* handle, const std::stop_token& stop, std::chrono::milliseconds grace) {
    const Multi multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
    const std::stop_callback wakeOnStop(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    std::optional<std::chrono::steady_clock::time_point> cutAt;
    std::optional<CURLcode> result;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int queued = 0;
            const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
            result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_RECV_ERROR;
            break;
        }
        auto wait = std::chrono::milliseconds(1000);
        if (stop.stop_requested()) {
            const auto now = std::chrono::steady_clock::now();
            if (!cutAt) cutAt = now + grace;
            if (now >= *cutAt) break;
            wait = std::chrono::ceil<std::chrono::milliseconds>(*cutAt - now);
        }
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
    }
    curl_multi_remove_handle(multi.get(), handle);
    return result;
}

} // namespace

CurlHttpTransport::CurlHttpTransport(const CurlLibrary& library, HttpTimeouts timeouts)
    : library(library), timeouts(timeouts) {}

HttpAnswer CurlHttpTransport::PostForm(std::string_view url, const FormFields& fields, std::stop_token stop) {
    if (!library.Ready()) return {std::nullopt, "libcurl did not start"};
    if (!IsWebAddress(url)) return {std::nullopt, "not a web address"};
    const Easy easy(curl_easy_init());
    if (!easy) return {std::nullopt, "no curl handle"};
    CURL* handle = easy.get();
    const std::string target(url);
    const std::string body = FormBody(handle, fields);

    curl_easy_setopt(handle, CURLOPT_URL, target.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, longestRedirectChain);
    // A 301, 302 or 303 is followed as the same POST with its body, not as a bare GET: only a 2xx from the
    // page that got the picture says the form has it.
    curl_easy_setopt(handle, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.Connect.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.Total.count()));
    // Signals belong to the program, and this runs on a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, DiscardBody);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A name still being looked up when the game quits is left to its thread: joining it would hold the
    // quit for as long as the resolver takes.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
#endif

    const std::optional<CURLcode> result = Perform(handle, stop, timeouts.AfterStop);
    if (!result) return {std::nullopt, "cut short: the game is closing"};
    if (*result != CURLE_OK) return {std::nullopt, curl_easy_strerror(*result)};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), {}};
}

} // namespace engine
