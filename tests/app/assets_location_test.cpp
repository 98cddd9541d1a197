/*
 * Checks where FindAssetsFolder looks for the game's assets and what it reports when it finds
 * none. The fixture builds a small install tree in a temp folder, and the tests pass an
 * AssetsSearch with up to three sources: a given folder, one from the environment and the
 * program's own folder. A folder counts as assets here once it holds a resources subfolder. The
 * last test starts the real program from such a tree and judges it by its exit code and output.
 */
#include "assets_location.h"
#include "engine/services/assets_folder.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// A tree laid out as an install: <root>/usr/bin beside <root>/usr/share/dictation.
class AssetsLocation : public ::testing::Test {
  protected:
    std::filesystem::path Bin() const { return folder.Path() / "usr/bin"; }
    std::filesystem::path Installed() const { return folder.Path() / "usr/share/dictation"; }

    // The resources subfolder is what makes the folder acceptable to FindAssetsFolder, and it may
    // stay empty.
    std::filesystem::path AssetsAt(const std::string& name) const {
        const auto assets = folder.Path() / name;
        std::filesystem::create_directories(assets / "resources");
        return assets;
    }

    // A search that unexpectedly succeeds returns "found" and the path, so a failed comparison
    // shows which folder was taken.
    std::string ProblemOf(const AssetsSearch& search) const {
        try {
            return "found " + FindAssetsFolder(search).string();
        } catch (const AssetsMissing& missing) {
            return missing.what();
        }
    }

    // Only usr/bin is made here. Tests that need assets in the installed place create them
    // themselves, so the others start without any.
    void SetUp() override { std::filesystem::create_directories(Bin()); }

    TempFolder folder;
};

} // namespace

TEST_F(AssetsLocation, TheInstalledPlaceBesideTheProgramIsFound) {
    std::filesystem::create_directories(Installed() / "resources");
    EXPECT_EQ(FindAssetsFolder({.Given = {}, .FromEnvironment = {}, .ProgramFolder = Bin()}), Installed());
}

TEST_F(AssetsLocation, TheBuildTreesProgramFindsTheSourceTreesAssets) {
    const auto program = std::filesystem::path(DICTATION_PROGRAM).parent_path();
    // Compares the folders themselves, not their spelling, so a path through ".." or a symlink
    // still matches.
    EXPECT_TRUE(std::filesystem::equivalent(
        FindAssetsFolder({.Given = {}, .FromEnvironment = {}, .ProgramFolder = program}),
        engine::AssetsFolder()));
}

TEST_F(AssetsLocation, TheOptionComesBeforeTheEnvironmentAndTheEnvironmentBeforeTheInstall) {
    // All three sources hold valid assets, so nothing but the order of preference can decide the
    // result.
    std::filesystem::create_directories(Installed() / "resources");
    const auto given = AssetsAt("given"), fromEnvironment = AssetsAt("environment");
    EXPECT_EQ(FindAssetsFolder({.Given = given, .FromEnvironment = fromEnvironment, .ProgramFolder = Bin()}),
              given);
    EXPECT_EQ(FindAssetsFolder({.Given = {}, .FromEnvironment = fromEnvironment, .ProgramFolder = Bin()}),
              fromEnvironment);
}

TEST_F(AssetsLocation, AFolderWithoutTheAssetsIsRefusedInOneLineNamingWhereItCameFrom) {
    // With good assets in the installed place, the first two checks also show that a bad folder
    // named explicitly is an error and is not passed over in favour of the install.
    std::filesystem::create_directories(Installed() / "resources");
    const auto empty = folder.Path() / "empty";
    std::filesystem::create_directories(empty);
    EXPECT_EQ(ProblemOf({.Given = empty, .FromEnvironment = {}, .ProgramFolder = Bin()}),
              fmt::format("no game assets in {} (given with --assets-dir): it has no resources folder",
                          empty.string()));
    EXPECT_EQ(ProblemOf({.Given = {}, .FromEnvironment = folder.Path() / "gone", .ProgramFolder = Bin()}),
              fmt::format("no game assets in {} (given in DICTATION_ASSETS_DIR): it has no resources folder",
                          (folder.Path() / "gone").string()));
    // The program folder is now the root of the tree, so the place beside it is
    // <root>/../share/dictation and the install under usr is not found.
    const std::string none = ProblemOf({.Given = {}, .FromEnvironment = {}, .ProgramFolder = folder.Path()});
    EXPECT_NE(none.find(fmt::format("the game's assets are in neither {} nor ",
                                    (folder.Path().parent_path() / "share/dictation").string())),
              std::string::npos)
        << none;
    EXPECT_NE(none.find("--assets-dir DIR or DICTATION_ASSETS_DIR"), std::string::npos) << none;
}

// The program itself, moved into a tree of its own: without assets beside it, one error line and exit code
// 1; with them in the installed place, it plays.
TEST_F(AssetsLocation, TheProgramMovedIntoAnInstalledTreeReadsTheAssetsThere) {
    const auto program = Bin() / "dictation";
    std::error_code linked;
    // A hard link saves copying the program but cannot cross file systems, so a temp folder on
    // another one gets a copy.
    std::filesystem::create_hard_link(DICTATION_PROGRAM, program, linked);
    if (linked) std::filesystem::copy_file(DICTATION_PROGRAM, program);
    const auto output = folder.Path() / "program.log";
    const auto run = [&] {
        // The variable is removed for the child, since a value set in the tester's shell would
        // take precedence over the installed place. Each run truncates the log, so it holds the
        // output of the latest run only.
        const std::string command =
            fmt::format("env -u DICTATION_ASSETS_DIR '{}' --headless --frames 2 "
                        "--data-dir '{}' >'{}' 2>&1",
                        program.string(), (folder.Path() / "data").string(), output.string());
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code; -1 stands for a run that did not
        // exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    EXPECT_EQ(run(), 1);
    const std::string said = ReadBytes(output);
    EXPECT_NE(said.find("[App] the game's assets are in neither"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // Only the parent is created, because the symlink needs the name usr/share/dictation to be
    // free.
    std::filesystem::create_directories(Installed().parent_path());
    std::filesystem::create_directory_symlink(engine::AssetsFolder(), Installed());
    EXPECT_EQ(run(), 0) << ReadBytes(output);
}
