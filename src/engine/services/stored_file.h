#pragma once

#include "engine/services/damaged_copy.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How a store names its file in the log, and what it does when it starts without the file's contents.
struct StoredFileWords {
    // "Preference file", "[Web form] the outbox"
    std::string_view Subject;
    // After a damaged file was moved aside: "started with empty preferences".
    std::string_view StartFresh;
    // When nothing may be written over the file: "new posts are not kept".
    std::string_view LeaveAlone;
};

// What reading a stored file came to.
enum class StoredFileRead {
    // There is no file; the store starts empty.
    Missing,
    // `parse` took the file's text.
    Read,
    // The file was damaged, too large or not a file at all, and is moved aside whole under a copy name: its
    // place is free, so the store starts empty and the next start finds no file.
    Damaged,
    // The file cannot be read, or is damaged and could not be moved aside: nothing may replace it.
    LeftAlone,
};

// Reads a file a store keeps for the player, once what an interrupted write left beside it is cleared, and
// hands its text to `parse`, which throws (std::exception) when the text is damaged. What is damaged, over
// the read limit, or a FIFO, device or folder is moved aside to `copyName` (by default
// DamagedCopyNameNow); every outcome but a missing or read file is logged in the store's words.
StoredFileRead ReadStoredFile(const std::filesystem::path& file, const StoredFileWords& words,
                              const std::function<void(const std::string& text)>& parse,
                              const std::optional<DamagedCopyName>& copyName = std::nullopt);

} // namespace engine
