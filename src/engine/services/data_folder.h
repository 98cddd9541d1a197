#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the player's files live: --data-dir if given, else $XDG_DATA_HOME/dictation, else
// $HOME/.local/share/dictation. The folder is created the first time it is needed.
class DataFolder {
  public:
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overrideDir);

    explicit DataFolder(const std::optional<std::filesystem::path>& overrideDir = std::nullopt);

    const std::filesystem::path& Path() const { return path; }

    // Creates the folder if it is not there yet and returns it; a folder that cannot be made is logged,
    // and the writes into it then fail and log in their turn.
    const std::filesystem::path& Ensure();

  private:
    std::filesystem::path path;
    bool created = false;
};

} // namespace engine
