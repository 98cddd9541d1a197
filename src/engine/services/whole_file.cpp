#include "engine/services/whole_file.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

[[noreturn]] void Unfit(int error, const std::string& what) {
    throw UnfitFileError(error, std::generic_category(), what);
}

// Closes the descriptor on every way out of the read.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() { ::close(fd); }
};

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t limit) {
    // Non-blocking, so a FIFO in the file's place cannot stall the open; fstat refuses it next.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail(errno, "cannot open " + path.string());
    }
    const FileDescriptor closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) Fail(errno, "cannot inspect " + path.string());
    if (!S_ISREG(status.st_mode)) Unfit(EINVAL, path.string() + " is not a regular file");
    if (static_cast<unsigned long long>(status.st_size) > limit)
        Unfit(EFBIG, fmt::format("{} is larger than {} bytes", path.string(), limit));

    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot read " + path.string());
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(count) > limit)
            Unfit(EFBIG, fmt::format("{} is larger than {} bytes", path.string(), limit));
        bytes.append(buffer, static_cast<size_t>(count));
    }
    return bytes;
}

} // namespace engine
