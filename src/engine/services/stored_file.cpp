#include "engine/services/stored_file.h"

#include "engine/base/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/whole_file.h"

#include <optional>

namespace engine {

namespace {

// Moves the file out of the store's way, or, when that fails, leaves it where it is with nothing written
// over it. `problem` says what is wrong: "is damaged (...)".
StoredFileRead MoveAsideOrLeaveAlone(const std::filesystem::path& file, const StoredFileWords& words,
                                     const std::string& problem, const std::optional<DamagedCopyName>& name) {
    try {
        const std::filesystem::path copy = MoveAside(file, name ? *name : DamagedCopyNameNow(file));
        Log::Error("{} {} {}; moved it aside as {} and {}", words.Subject, file.string(), problem,
                   copy.string(), words.StartFresh);
        return StoredFileRead::Damaged;
    } catch (const std::exception& error) {
        Log::Error("{} {} {} and could not be moved aside ({}); {}", words.Subject, file.string(), problem,
                   error.what(), words.LeaveAlone);
        return StoredFileRead::LeftAlone;
    }
}

} // namespace

StoredFileRead ReadStoredFile(const std::filesystem::path& file, const StoredFileWords& words,
                              const std::function<void(const std::string& text)>& parse,
                              const std::optional<DamagedCopyName>& copyName) {
    RemoveLeftoverTempFiles(file);
    std::optional<std::string> bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const UnfitFileError& unfit) {
        // It will be no different at the next start, so it goes out of the way as a damaged file does.
        return MoveAsideOrLeaveAlone(file, words, "cannot be read (" + std::string(unfit.what()) + ")",
                                     copyName);
    } catch (const std::exception& error) {
        // Denied access or a failing disk may pass; the file stays for a later start to read.
        Log::Error("{} {} cannot be read ({}); {}", words.Subject, file.string(), error.what(),
                   words.LeaveAlone);
        return StoredFileRead::LeftAlone;
    }
    if (!bytes) return StoredFileRead::Missing;
    try {
        parse(*bytes);
        return StoredFileRead::Read;
    } catch (const std::exception& damage) {
        return MoveAsideOrLeaveAlone(file, words, "is damaged (" + ClippedForLog(damage.what()) + ")",
                                     copyName);
    }
}

} // namespace engine
