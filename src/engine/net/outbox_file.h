#pragma once

#include "engine/net/form_fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The posts that wait for delivery, as the outbox file keeps them:
// {"posts": [{"fields": [{"key": "...", "value": "..."}]}]}, the oldest first.
std::string OutboxText(const std::vector<FormFields>& posts);
// Throws std::runtime_error when the text is not such a file.
std::vector<FormFields> ParseOutbox(std::string_view text);

} // namespace engine
