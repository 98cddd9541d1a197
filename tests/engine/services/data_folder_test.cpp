/*
 * Checks how DataFolder picks its path from an override, XDG_DATA_HOME and HOME, in that order,
 * and how Ensure creates it on disk. The tests that resolve from the environment set both
 * variables through ScopedEnvironment, so their results do not depend on the account running them.
 */
#include "engine/base/log.h"
#include "engine/services/data_folder.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>

using engine::DataFolder;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Sets or clears one environment variable for a test and puts the old value back afterwards.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name(name) {
        // Copied into a string before Apply runs, because setenv may invalidate the pointer getenv
        // returned. A variable that was not set stays nullopt and is unset again at the end.
        if (const char* old = std::getenv(name)) previous = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(previous); }
    // A second object would restore the old value a second time, possibly over a later change.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    // nullopt removes the variable, while an empty string sets it to nothing; the table below has
    // cases for both.
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    // Only the pointer is kept, so the name must outlive the object, as string literals do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(DataFolder, ResolvesTheOverrideThenXdgThenHome) {
    struct Case {
        std::string what;
        std::optional<std::filesystem::path> overrideDir;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::filesystem::path expected;
    };
    // Expected paths for the relative override and the last fallback are built from the folder the
    // test runs in.
    const auto cwd = std::filesystem::current_path();
    const std::vector<Case> cases{
        {"override wins", "/games/mine", "/xdg", "/home/p", "/games/mine"},
        {"relative override is made absolute", "mine", "/xdg", "/home/p", cwd / "mine"},
        {"empty override is no override", "", "/xdg", "/home/p", "/xdg/dictation"},
        {"xdg", std::nullopt, "/xdg", "/home/p", "/xdg/dictation"},
        {"relative xdg is ignored", std::nullopt, "xdg", "/home/p", "/home/p/.local/share/dictation"},
        {"empty xdg is ignored", std::nullopt, "", "/home/p", "/home/p/.local/share/dictation"},
        {"home", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/dictation"},
        {"neither", std::nullopt, std::nullopt, std::nullopt, cwd / "dictation-data"},
    };
    for (const auto& [what, overrideDir, xdg, home, expected] : cases) {
        SCOPED_TRACE(what);
        // Both guards end with the loop body, so each case starts from the real environment.
        ScopedEnvironment xdgVariable("XDG_DATA_HOME", xdg);
        ScopedEnvironment homeVariable("HOME", home);
        EXPECT_EQ(DataFolder::Resolve(overrideDir), expected);
        EXPECT_EQ(DataFolder(overrideDir).Path(), expected);
    }
}

TEST(DataFolder, NeitherVariableIsAWarning) {
    ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment home("HOME", std::nullopt);
    LogCapture log;

    DataFolder::Resolve(std::nullopt);

    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(DataFolder, EnsureCreatesTheFolderOnFirstUse) {
    TempFolder root;
    DataFolder folder(root.Path() / "share" / "dictation");
    // Constructing a DataFolder only works out the path; nothing is created until Ensure, which
    // here has two missing levels to make.
    EXPECT_FALSE(std::filesystem::exists(folder.Path()));

    EXPECT_EQ(folder.Ensure(), root.Path() / "share" / "dictation");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    EXPECT_EQ(folder.Ensure(), folder.Path());
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsLogged) {
    TempFolder root;
    WriteBytes(root.Path() / "taken", "a file, not a folder");
    LogCapture log;

    // The first path is itself a file, the second has a file as its parent. Ensure must log both
    // without throwing, and clearing the log makes the count of one hold per path.
    for (const auto& path : {root.Path() / "taken", root.Path() / "taken" / "dictation"}) {
        log.Clear();
        DataFolder(path).Ensure();
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << path;
        EXPECT_TRUE(log.Contains("Could not create the data folder")) << path;
    }
}

} // namespace
