#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Far above any file the game reads (the largest is a few kilobytes), far below what exhausts memory.
inline constexpr size_t LargestReadFile = 8 * 1024 * 1024;

// The bytes of a file exactly as stored. Absent when the file does not exist; throws std::system_error
// when it exists but cannot be read, so a caller never mistakes an unreadable file for a missing one.
// Only a regular file of at most `limit` bytes is read: a device, a FIFO or a folder in its place is
// refused without blocking, and so is a file that is or grows too large.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t limit = LargestReadFile);

} // namespace engine
