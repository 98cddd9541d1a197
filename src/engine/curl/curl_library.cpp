#include "engine/curl/curl_library.h"

#include "engine/base/log.h"

#include <curl/curl.h>

namespace engine {

CurlLibrary::CurlLibrary() {
    const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    ready = result == CURLE_OK;
    if (!ready) Log::Error("[HTTP] libcurl could not start: {}", curl_easy_strerror(result));
}

CurlLibrary::~CurlLibrary() {
    if (ready) curl_global_cleanup();
}

} // namespace engine
