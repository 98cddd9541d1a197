#include "engine/curl/curl_library.h"

#include "engine/base/log.h"

#include <curl/curl.h>

namespace engine {

CurlLibrary::CurlLibrary() {
    // Before 7.84 libcurl's set-up is safe only while no other thread runs: at the start of the program.
#if LIBCURL_VERSION_NUM < 0x075400
    Ready();
#endif
}

CurlLibrary::~CurlLibrary() {
    if (ready) curl_global_cleanup();
}

bool CurlLibrary::Ready() const {
    std::call_once(started, [this] {
        const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
        ready = result == CURLE_OK;
        if (!ready) Log::Error("[HTTP] libcurl could not start: {}", curl_easy_strerror(result));
    });
    return ready;
}

} // namespace engine
