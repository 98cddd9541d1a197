#include "engine/services/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include "engine/web/persistent_files.h"
#endif

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view step, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), std::string(step) + " " + path.string());
}

// Returns 0 or the errno of the first failure.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); the data is in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open folder", folder, errno);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL) Fail("cannot sync folder", folder, error);
}

} // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail("cannot create a temp file for", path, errno);

    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail("cannot write the temp file", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot rename a temp file over", path, error);
    }
    SyncFolder(folder);
#ifdef __EMSCRIPTEN__
    // In a page the folder is memory until the browser's store has the change.
    web::PersistFiles();
#endif
}

} // namespace engine
