#pragma once

#include "engine/net/form_fields.h"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

// What came of one request: the answer's status, or why there was none.
struct HttpAnswer {
    std::optional<int> Status;
    std::string Failure;

    bool Delivered() const { return Status && *Status >= 200 && *Status < 300; }
};

// Sends one URL-encoded form and waits for the answer. Called on a worker thread only; a stop request
// ends a request under way soon, after a short grace in which it may still finish.
class IHttpTransport {
  public:
    virtual ~IHttpTransport() = default;

    virtual HttpAnswer PostForm(std::string_view url, const FormFields& fields, std::stop_token stop) = 0;
};

} // namespace engine
