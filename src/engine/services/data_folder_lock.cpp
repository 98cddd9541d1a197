#include "engine/services/data_folder_lock.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::TryTake(const std::filesystem::path& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const std::filesystem::path file = folder / FileName;
    // Close-on-exec, so a browser the game starts never inherits the lock and keeps it after the game ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        Log::Warning(
            "[Data folder] cannot make the lock file {}: {}; nothing keeps a second copy of the game "
            "off this folder",
            file.string(), std::strerror(errno));
        return DataFolderLock(-1);
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return DataFolderLock(fd);
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return std::nullopt;
    Log::Warning("[Data folder] cannot lock {}: {}; nothing keeps a second copy of the game off this folder",
                 file.string(), std::strerror(error));
    return DataFolderLock(-1);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing the last descriptor of the open file lets go of the lock.
    if (fd >= 0) ::close(fd);
}

} // namespace engine
