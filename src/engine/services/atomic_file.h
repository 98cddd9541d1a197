#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces path with bytes so that a crash at any moment leaves either the old file or the new one whole:
// a temp file beside it, fsync, rename over the target, fsync of the folder. Throws std::system_error on
// any failure, leaving the target as it was and no temp file behind.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine
