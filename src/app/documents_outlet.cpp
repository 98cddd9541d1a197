/*
 * Saves a finished worksheet under a readable, unused name and passes it to the viewer. Deliver
 * cleans the title with FileNameOf, then tries numbered names through WriteNewFile until one can
 * be created. The error number that WriteNewFile hands back decides whether another name is worth
 * trying. DocumentsFolder separately works out a folder from the desktop's settings.
 */
#include "documents_outlet.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::optional<std::filesystem::path> Home() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    return std::filesystem::path(home);
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: "$HOME/..." or an absolute path, quoted.
std::optional<std::filesystem::path> DocumentsEntry(const std::filesystem::path& file,
                                                    const std::filesystem::path& home) {
    std::ifstream in(file);
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(key) || !line.ends_with('"')) continue;
        const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // Drops the six characters of "$HOME/", so "$HOME/Papers" gives home / "Papers". Keeping
        // the slash would make the right side absolute, and operator/ would then discard home.
        if (value.starts_with("$HOME/")) return home / value.substr(6);
        if (value.starts_with('/')) return std::filesystem::path(value);
    }
    return std::nullopt;
}

// Writes `bytes` to a file that did not exist before; false when the name is taken or the write fails.
bool WriteNewFile(const std::filesystem::path& path, std::span<const std::byte> bytes, int& error) {
    // O_EXCL makes the check and the creation one step, so a file that appears in between is never
    // overwritten.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) {
        error = errno;
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(file, bytes.data() + written, bytes.size() - written);
        // A signal before any byte was written is no failure; the same part is tried again.
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) break;
        written += static_cast<size_t>(step);
    }
    const bool whole = written == bytes.size() && ::fsync(file) == 0;
    // errno is read before close and remove, since either may change it.
    error = whole ? 0 : errno;
    ::close(file);
    // A half-written worksheet is no use to anyone: it goes rather than waits to be printed.
    std::error_code ignored;
    if (!whole) std::filesystem::remove(path, ignored);
    return whole;
}

} // namespace

std::optional<std::filesystem::path> DocumentsFolder() {
    const auto home = Home();
    if (!home) return std::nullopt;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path dirs =
        (config && *config == '/' ? std::filesystem::path(config) : *home / ".config") / "user-dirs.dirs";
    std::error_code error;
    if (const auto documents = DocumentsEntry(dirs, *home);
        documents && std::filesystem::is_directory(*documents, error))
        return documents;
    return home;
}

std::string DocumentsOutlet::FileNameOf(std::string_view name) {
    constexpr size_t longest = 80;
    std::string file;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\') continue;
        // Applies only while the name is still empty, so "../a.b" becomes "a.b": the inner dot
        // stays.
        if (file.empty() && (c == '.' || c == ' ')) continue;
        file += c;
    }
    if (file.size() > longest) {
        // If a three-byte character fills bytes 79 to 81, byte 80 is a continuation byte, so the
        // cut moves back to 79 and the whole character goes.
        size_t cut = longest;
        // Back to the first byte of a character, so the name stays UTF-8.
        while (cut > 0 && (static_cast<unsigned char>(file[cut]) & 0xC0) == 0x80) --cut;
        file.resize(cut);
    }
    while (!file.empty() && file.back() == ' ') file.pop_back();
    return file.empty() ? "Dictation" : file;
}

WorksheetDelivery DocumentsOutlet::Deliver(std::span<const std::byte> pdf, std::string_view name) {
    const std::string base = FileNameOf(name);
    std::error_code made;
    // A failure here isn't checked; it shows up as the error of the first open below.
    std::filesystem::create_directories(folder, made);
    int error = 0;
    for (int copy = 1; copy <= 999; ++copy) {
        const std::filesystem::path path =
            folder / (copy == 1 ? base + ".pdf" : base + " (" + std::to_string(copy) + ").pdf");
        if (WriteNewFile(path, pdf, error)) {
            engine::Log::Info("[Print] worksheet saved as {}", path.string());
            if (open) open(path);
            return {true, path.string()};
        }
        // Only a taken name is worth another number; a full disk or a missing permission would
        // fail the same way each time.
        if (error != EEXIST) break;
    }
    engine::Log::Error("[Print] no worksheet saved in {}: {}", folder.string(), std::strerror(error));
    return {};
}
