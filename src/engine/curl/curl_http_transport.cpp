#include "engine/curl/curl_http_transport.h"

#include "engine/net/web_address.h"

#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <optional>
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
    return size * count;
}

struct StopWatch {
    std::stop_token Stop;
    std::chrono::milliseconds Grace;
    std::optional<std::chrono::steady_clock::time_point> Asked;
};

// Called by curl while a transfer runs; a non-zero result cuts it short.
int StopWhenAsked(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& watch = *static_cast<StopWatch*>(data);
    if (!watch.Stop.stop_requested()) return 0;
    const auto now = std::chrono::steady_clock::now();
    if (!watch.Asked) watch.Asked = now;
    return now - *watch.Asked > watch.Grace ? 1 : 0;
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
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, StopWhenAsked);
    StopWatch watch{std::move(stop), timeouts.AfterStop, std::nullopt};
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &watch);

    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) return {std::nullopt, curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), {}};
}

} // namespace engine
