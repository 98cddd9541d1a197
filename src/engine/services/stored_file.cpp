/*
 * Reads a store's file and reports, by its return value, whether the store may later write over
 * it. Leftover temporary files are cleared first, then the bytes are read whole and handed to the
 * caller's parser. A standard exception from the read or the parser is caught here and becomes a
 * logged outcome, so the store branches on the result instead of catching.
 */
#include "engine/services/stored_file.h"

#include "engine/base/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/damaged_copy.h"
#include "engine/services/whole_file.h"

#include <optional>

namespace engine {

StoredFileRead ReadStoredFile(const std::filesystem::path& file, const StoredFileWords& words,
                              const std::function<void(const std::string& text)>& parse) {
    RemoveLeftoverTempFiles(file);
    std::optional<std::string> bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const std::exception& error) {
        // Unreadable means it cannot be copied either, so it is left alone rather than overwritten.
        Log::Error("{} {} cannot be read ({}); {}", words.Subject, file.string(), error.what(),
                   words.LeaveAlone);
        return StoredFileRead::LeftAlone;
    }
    // An empty file is not a missing one: it gives a present, zero-length string and still goes to
    // the parser.
    if (!bytes) return StoredFileRead::Missing;
    try {
        parse(*bytes);
        return StoredFileRead::Read;
    } catch (const std::exception& damage) {
        const std::string reason = ClippedForLog(damage.what());
        try {
            // Damaged is returned only once this call has come back. If it throws, the file may
            // hold the only contents left, so the result becomes LeftAlone.
            const std::filesystem::path copy = KeepDamagedCopy(file, *bytes);
            Log::Error("{} {} is damaged ({}); kept it as {} and {}", words.Subject, file.string(), reason,
                       copy.string(), words.StartFresh);
            return StoredFileRead::Damaged;
        } catch (const std::exception& error) {
            Log::Error("{} {} is damaged ({}) and no copy could be kept ({}); {}", words.Subject,
                       file.string(), reason, error.what(), words.LeaveAlone);
            return StoredFileRead::LeftAlone;
        }
    }
}

} // namespace engine
