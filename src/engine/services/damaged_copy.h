#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Keeps the bytes of a damaged file beside it as "<name>.damaged-<YYYYMMDD-HHMMSS>" (with "-2", "-3"...
// when that name is taken), written atomically, and returns the copy's path. Never replaces an earlier
// copy. Throws std::system_error when the copy cannot be written.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& file, std::string_view bytes);

} // namespace engine
