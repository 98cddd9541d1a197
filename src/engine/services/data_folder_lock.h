#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// One running game per data folder: an exclusive flock on a file in the folder, held until this object
// goes. The kernel lets go of it when the process ends however it ends, so a killed game never blocks the
// next start.
class DataFolderLock {
  public:
    static constexpr std::string_view FileName = "dictation.lock";

    // Takes the folder (making it if needed); absent when another process holds it. Where no lock file can
    // be made (a read-only folder), that is logged and the folder is taken without one: the game's own
    // writes then fail and say so.
    static std::optional<DataFolderLock> TryTake(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // False for a folder taken without a lock file.
    bool Held() const { return fd >= 0; }

  private:
    explicit DataFolderLock(int fd) : fd(fd) {}

    int fd = -1;
};

} // namespace engine
