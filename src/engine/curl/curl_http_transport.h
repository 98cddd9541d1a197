#pragma once

#include "engine/curl/curl_library.h"
#include "engine/net/i_http_transport.h"

#include <chrono>

namespace engine {

struct HttpTimeouts {
    std::chrono::milliseconds Connect{std::chrono::seconds(10)};
    std::chrono::milliseconds Total{std::chrono::seconds(30)};
    // A request under way when the program quits gets this long to finish: a post cut short after the
    // form took it would be sent again on the next start. With the rest of the way out, the program is
    // gone within 1.5 s of its window closing.
    std::chrono::milliseconds AfterStop{1400};
};

// Posts a form over libcurl, its keys and values escaped by curl_easy_escape. Only http and https are
// spoken, redirects included: a form that answers with a redirect (301, 302, 303, 307, 308) is followed to
// its new page with the same POST and body, up to five times, and only the last page's answer counts.
// Every request has a connect and a total time-out.
class CurlHttpTransport final : public IHttpTransport {
  public:
    explicit CurlHttpTransport(const CurlLibrary& library, HttpTimeouts timeouts = {});

    HttpAnswer PostForm(std::string_view url, const FormFields& fields, std::stop_token stop) override;

  private:
    const CurlLibrary& library;
    HttpTimeouts timeouts;
};

} // namespace engine
