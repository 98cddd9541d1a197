#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// Far above any file the game reads (the largest is a few kilobytes), far below what exhausts memory.
inline constexpr size_t LargestReadFile = 8 * 1024 * 1024;

// Something that is there but is not a file the game reads: a device, a FIFO or a folder, or a file larger
// than the limit. Unlike other failures to read, it will be the same at every try.
class UnfitFileError : public std::system_error {
  public:
    using std::system_error::system_error;
};

// The bytes of a file exactly as stored. Absent when the file does not exist; throws std::system_error
// when it exists but cannot be read, so a caller never mistakes an unreadable file for a missing one.
// Only a regular file of at most `limit` bytes is read: a device, a FIFO or a folder in its place is
// refused without blocking, and so is a file that is or grows too large (UnfitFileError, both).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t limit = LargestReadFile);

} // namespace engine
