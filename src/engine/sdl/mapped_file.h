#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace engine {

// A file's bytes for as long as this lives, read-only. Where the system maps files, only the pages that are
// read take memory, and they can be dropped and read again: a font's faces read a small part of its file.
// Elsewhere the file is read whole.
class MappedFile {
  public:
    // Empty when the file cannot be read or is empty.
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const char> Bytes() const { return bytes; }

  private:
    std::span<const char> bytes;
    void* mapped = nullptr;
    std::vector<char> read;
};

} // namespace engine
