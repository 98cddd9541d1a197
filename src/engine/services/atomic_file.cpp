#include "engine/services/atomic_file.h"

#include "engine/base/log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::atomic<int> failedWrites = 0;
std::atomic<void (*)()> afterWrite = nullptr;

constexpr std::string_view tempMarker = ".tmp-";
// mkostemp's six random characters.
constexpr size_t tempSuffixLength = 6;

// For "save.dat" this gives ".save.dat.tmp-", which the writer follows with "4321-" and six random
// characters.
std::string TempPrefix(const std::filesystem::path& path) {
    return "." + path.filename().string() + std::string(tempMarker);
}

// A temp file's name carries its writer's process id, so a start removes only what a dead writer left and
// never the file another running copy of the game is saving through. Names without an id are older ones.
bool LeftBehind(std::string_view tail) {
    if (tail.size() == tempSuffixLength) return true;
    const size_t dash = tail.find('-');
    if (dash == 0 || dash == std::string_view::npos || tail.size() - dash - 1 != tempSuffixLength)
        return false;
    const std::string_view id = tail.substr(0, dash);
    // Nine digits at most keep the number within a 32-bit pid_t, and digits alone keep stol from
    // throwing.
    if (id.size() > 9 || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const pid_t writer = static_cast<pid_t>(std::stol(std::string(id)));
    // Signal 0 only asks whether the process exists. ESRCH alone means it is gone; EPERM means it
    // runs under another user, so its file stays.
    return writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
}

[[noreturn]] void Fail(std::string_view step, const std::filesystem::path& path, int error) {
    ++failedWrites;
    throw std::system_error(error, std::generic_category(), std::string(step) + " " + path.string());
}

// Returns 0 or the errno of the first failure.
int WriteAll(int fd, std::string_view bytes) {
    // write may take fewer bytes than asked, so the loop goes on with the remainder.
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
    // Saved at once, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL) Fail("cannot sync folder", folder, error);
}

// What a write to `named` replaces. A rename puts a new file in the name's place whatever was there, so a
// FIFO, a device, a folder or a link to nowhere is refused; a link to a file is followed, so a player's
// linked file is updated where it lives and the link stays.
std::filesystem::path ReplacedFile(const std::filesystem::path& named) {
    struct stat entry {};
    if (::lstat(named.c_str(), &entry) != 0) return named;
    std::filesystem::path target = named;
    if (S_ISLNK(entry.st_mode)) {
        std::error_code error;
        target = std::filesystem::canonical(named, error);
        if (error || ::stat(target.c_str(), &entry) != 0)
            Fail("will not replace a link that leads nowhere:", named, ENOENT);
    }
    if (!S_ISREG(entry.st_mode)) Fail("will not replace what is not a regular file:", named, EEXIST);
    return target;
}

} // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = ReplacedFile(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temp = (folder / (TempPrefix(target) + std::to_string(::getpid()) + "-" +
                                  std::string(tempSuffixLength, 'X')))
                           .string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail("cannot create a temp file for", target, errno);

    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail("cannot write the temp file", temp, error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot rename a temp file over", target, error);
    }
    SyncFolder(folder);
    if (const auto hook = afterWrite.load()) hook();
}

void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || S_ISREG(named.st_mode)) {
        WriteFileAtomically(path, bytes);
        return;
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && (S_ISDIR(target.st_mode) || S_ISBLK(target.st_mode)))
        Fail("will not write over a folder or a disk:", path, S_ISDIR(target.st_mode) ? EISDIR : ENOTSUP);
    // O_TRUNC empties a regular file behind a link and means nothing to a FIFO or a device.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) Fail("cannot open", path, errno);
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) Fail("cannot write into", path, error);
}

int RemoveLeftoverTempFiles(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = TempPrefix(path);
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || !LeftBehind(std::string_view(name).substr(prefix.size()))) continue;
        std::error_code kind;
        // is_regular_file follows links, so a link to a regular file needs its own test.
        if (!entry->is_regular_file(kind) || entry->is_symlink(kind)) continue;
        if (std::filesystem::remove(entry->path(), kind)) {
            ++removed;
            Log::Info("Removed {}, left over from an interrupted save", entry->path().string());
        }
    }
    return removed;
}

void SetAfterWriteHook(void (*hook)()) {
    afterWrite = hook;
}

int FailedWriteCount() {
    return failedWrites;
}

} // namespace engine
