#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

// No folder of game assets where the run was told or expected to find one; the message is one line.
class AssetsMissing : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where a run may find its assets, strongest first.
struct AssetsSearch {
    // "--assets-dir DIR".
    std::optional<std::filesystem::path> Given;
    // The environment variable DICTATION_ASSETS_DIR, when set and not empty.
    std::optional<std::filesystem::path> FromEnvironment;
    // The folder the program runs from: the installed layout and the build tree are found from it.
    std::filesystem::path ProgramFolder;
};

// The folder given, else the one in the environment, else the first of the installed place beside the
// program (<prefix>/share/dictation) and the source tree's seen from the build tree. A folder counts when
// it holds the text resources. Throws AssetsMissing.
std::filesystem::path FindAssetsFolder(const AssetsSearch& search);

// What this run says: its options, its environment and the running program's folder.
AssetsSearch AssetsSearchOfThisRun(const std::optional<std::filesystem::path>& given);
