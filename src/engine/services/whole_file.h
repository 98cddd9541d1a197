#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The bytes of a file exactly as stored. Absent when the file does not exist; throws std::system_error
// when it exists but cannot be read, so a caller never mistakes an unreadable file for a missing one.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace engine
