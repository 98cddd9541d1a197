#pragma once

#include "engine/net/form_fields.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The most the outbox file may hold, an eighth of what the game reads back (LargestReadFile): 1 MiB is
// some 800 pictures of 500 single moves with the longest names, several thousand typical ones. A picture
// that would take the file past it is refused, so every outbox the game writes it can read again.
inline constexpr size_t OutboxBudget = 1024 * 1024;

// The posts that wait for delivery, as the outbox file keeps them:
// {"posts":[{"fields":[{"key":"...","value":"..."}]}]}, the oldest first, written compactly.
std::string OutboxText(const std::vector<FormFields>& posts);
// Throws std::runtime_error when the text is not such a file.
std::vector<FormFields> ParseOutbox(std::string_view text);

} // namespace engine
