#include "engine/base/log.h"
#include "engine/services/file_contents.h"
#include "engine/services/stored_file.h"
#include "engine/services/temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using engine::StoredFileRead;

namespace {

constexpr engine::StoredFileWords words{
    .Subject = "The notebook", .StartFresh = "started a new one", .LeaveAlone = "nothing is written"};

// The files beside the notebook other than itself: the copies a damaged one left.
std::vector<std::string> Beside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != "notebook.json") names.push_back(entry.path().filename().string());
    return names;
}

} // namespace

// Each outcome, with what is logged and what is kept: a store's safety rests on LeftAlone never being
// mistaken for a fresh start, and on a damaged file's bytes surviving as a copy.
TEST(StoredFile, TellsMissingReadDamagedAndUntouchableFilesApart) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> lay;
        StoredFileRead read;
        const char* logged;
        size_t copies;
    };
    const std::vector<Case> cases{
        {"no file", [](const auto&) {}, StoredFileRead::Missing, nullptr, 0},
        {"a good file", [](const auto& file) { WriteBytes(file, "good"); }, StoredFileRead::Read, nullptr, 0},
        {"a damaged file", [](const auto& file) { WriteBytes(file, "torn"); }, StoredFileRead::Damaged,
         "The notebook", 1},
        // A folder in the file's place opens but cannot be read, and cannot be copied aside either.
        {"an unreadable file", [](const auto& file) { std::filesystem::create_directories(file / "inside"); },
         StoredFileRead::LeftAlone, "cannot be read", 0},
    };
    for (const auto& [what, lay, read, logged, copies] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        const auto file = folder.Path() / "notebook.json";
        lay(file);
        engine::LogCapture log;
        std::string parsed;

        const StoredFileRead outcome =
            engine::ReadStoredFile(file, words, [&parsed](const std::string& text) {
                if (text != "good") throw std::runtime_error("not a notebook");
                parsed = text;
            });

        EXPECT_EQ(outcome, read);
        EXPECT_EQ(parsed, read == StoredFileRead::Read ? "good" : "");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), logged ? 1u : 0u)
            << testing::PrintToString(log.Texts());
        if (logged) {
            EXPECT_TRUE(log.Contains(logged)) << testing::PrintToString(log.Texts());
        }
        const auto beside = Beside(folder.Path());
        ASSERT_EQ(beside.size(), copies);
        if (copies) {
            EXPECT_EQ(ReadBytes(folder.Path() / beside[0]), "torn");
            EXPECT_TRUE(log.Contains("kept it as")) << testing::PrintToString(log.Texts());
            EXPECT_TRUE(log.Contains("started a new one"));
        }
    }
}
