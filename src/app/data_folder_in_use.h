#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// Another copy of the game holds the data folder. The program then ends with ExitCode, having read and
// written none of the folder's files.
class DataFolderInUse : public std::runtime_error {
  public:
    static constexpr int ExitCode = 3;

    explicit DataFolderInUse(const std::filesystem::path& folder);
};

// What the player reads on screen, in the device's language: the language chosen in the game is kept in
// the folder's own files, which stay unread.
std::string DataFolderInUseText();
