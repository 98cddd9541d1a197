#include "engine/base/log.h"
#include "engine/net/outbox_store.h"
#include "engine/services/file_contents.h"
#include "engine/services/file_preference_store.h"
#include "engine/services/stored_file.h"
#include "engine/services/temp_folder.h"
#include "engine/services/unchangeable_folder.h"
#include "engine/services/whole_file.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

using engine::StoredFileRead;

namespace {

constexpr engine::StoredFileWords words{
    .Subject = "The notebook", .StartFresh = "started a new one", .LeaveAlone = "nothing is written"};

// The names beside the notebook other than itself: the copies a damaged one left.
std::vector<std::string> Beside(const std::filesystem::path& folder,
                                std::string_view name = "notebook.json") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != name) names.push_back(entry.path().filename().string());
    return names;
}

bool Exists(const std::filesystem::path& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

StoredFileRead ReadNotebook(const std::filesystem::path& file, std::string& parsed) {
    return engine::ReadStoredFile(file, words, [&parsed](const std::string& text) {
        if (text != "good") throw std::runtime_error("not a notebook");
        parsed = text;
    });
}

} // namespace

// Each outcome, with what is logged and where the thing in the file's place ends up: a store's safety rests
// on LeftAlone never being mistaken for a fresh start, and on whatever was there surviving whole. What will
// never read (damage, a FIFO, a folder, a file over the limit) moves aside; what may read later stays.
TEST(StoredFile, TellsMissingReadDamagedAndUntouchableFilesApart) {
    using Path = std::filesystem::path;
    struct Case {
        const char* what;
        std::function<void(const Path&)> lay;
        StoredFileRead read;
        const char* logged;
        // Whether the thing laid is still in the file's place, or else was moved to the one copy.
        bool stays;
        std::function<bool(const Path&)> isWhatWasLaid;
    };
    const auto none = [](const Path&) { return false; };
    const std::vector<Case> cases{
        {"no file", [](const Path&) {}, StoredFileRead::Missing, nullptr, false, none},
        {"a good file", [](const Path& file) { WriteBytes(file, "good"); }, StoredFileRead::Read, nullptr,
         true, [](const Path& at) { return ReadBytes(at) == "good"; }},
        {"a damaged file", [](const Path& file) { WriteBytes(file, "torn"); }, StoredFileRead::Damaged,
         "is damaged (not a notebook); moved it aside as", false,
         [](const Path& at) { return ReadBytes(at) == "torn"; }},
        {"a folder", [](const Path& file) { std::filesystem::create_directories(file / "inside"); },
         StoredFileRead::Damaged, "is not a regular file", false,
         [](const Path& at) { return std::filesystem::is_directory(at / "inside"); }},
        {"a FIFO", [](const Path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         StoredFileRead::Damaged, "is not a regular file", false,
         [](const Path& at) { return std::filesystem::is_fifo(at); }},
        {"a file over the read limit",
         [](const Path& file) {
             WriteBytes(file, "g");
             std::filesystem::resize_file(file, engine::LargestReadFile + 1);
         },
         StoredFileRead::Damaged, "is larger than 8388608 bytes", false,
         [](const Path& at) { return std::filesystem::file_size(at) == engine::LargestReadFile + 1; }},
        // A link that leads back to itself cannot be opened at all; that is no damage of the file.
        {"a link that loops",
         [](const Path& file) { std::filesystem::create_symlink(file.filename(), file); },
         StoredFileRead::LeftAlone, "cannot be read", true,
         [](const Path& at) { return std::filesystem::is_symlink(std::filesystem::symlink_status(at)); }},
    };
    for (const auto& [what, lay, read, logged, stays, isWhatWasLaid] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        const auto file = folder.Path() / "notebook.json";
        lay(file);
        const bool laid = Exists(file);
        engine::LogCapture log;
        std::string parsed;

        EXPECT_EQ(ReadNotebook(file, parsed), read);

        EXPECT_EQ(parsed, read == StoredFileRead::Read ? "good" : "");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), logged ? 1u : 0u)
            << testing::PrintToString(log.Texts());
        if (logged) {
            EXPECT_TRUE(log.Contains(logged)) << testing::PrintToString(log.Texts());
            EXPECT_TRUE(
                log.Contains(read == StoredFileRead::Damaged ? "started a new one" : "nothing is written"));
        }
        const auto beside = Beside(folder.Path());
        if (stays || !laid) {
            EXPECT_TRUE(beside.empty()) << testing::PrintToString(beside);
            if (laid) {
                EXPECT_TRUE(isWhatWasLaid(file));
            }
            continue;
        }
        EXPECT_FALSE(Exists(file));
        ASSERT_EQ(beside.size(), 1u);
        EXPECT_TRUE(beside[0].starts_with("notebook.json.damaged-")) << beside[0];
        EXPECT_TRUE(isWhatWasLaid(folder.Path() / beside[0]));
        EXPECT_TRUE(log.Contains("moved it aside as " + (folder.Path() / beside[0]).string()));
    }
}

// Damage in a folder that cannot be changed (read-only, or a disk that refuses): nothing can move, so the
// file must stay exactly as it is and the store must know not to write.
TEST(StoredFile, ADamagedFileThatCannotBeMovedAsideIsLeftAlone) {
    const TempFolder folder;
    const auto file = folder.Path() / "notebook.json";
    WriteBytes(file, "torn");
    engine::LogCapture log;
    std::string parsed;
    StoredFileRead read{};
    {
        const UnchangeableFolder unchangeable(folder.Path());
        if (!unchangeable.Holds()) GTEST_SKIP() << "no way to make a folder unchangeable here";
        read = ReadNotebook(file, parsed);
    }

    EXPECT_EQ(read, StoredFileRead::LeftAlone);
    EXPECT_TRUE(log.Contains("is damaged (not a notebook) and could not be moved aside"))
        << testing::PrintToString(log.Texts());
    EXPECT_TRUE(log.Contains("nothing is written"));
    EXPECT_EQ(ReadBytes(file), "torn");
    EXPECT_TRUE(Beside(folder.Path()).empty());
}

// A damaged file goes aside at the first start only: later starts find its place empty, or the store's own
// new file, and never copy the same damage again however often the game starts without saving.
TEST(StoredFile, EachStoreMovesADamagedFileAsideOnceOverManyStarts) {
    struct Store {
        std::string file;
        std::function<void(const std::filesystem::path&)> start;
    };
    const std::vector<Store> stores{
        {"preferences.json", [](const auto& file) { engine::FilePreferenceStore store(file); }},
        {"Outbox.json", [](const auto& file) { engine::OutboxStore(file).Load(); }},
    };
    const std::string damage = R"({"posts": [{"fields": [{"key": "entry", "value": "Cat)";
    for (const auto& [name, start] : stores) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const auto file = folder.Path() / name;
        WriteBytes(file, damage);
        engine::LogCapture log;

        for (int run = 0; run < 5; ++run) start(file);

        const auto beside = Beside(folder.Path(), name);
        ASSERT_EQ(beside.size(), 1u) << testing::PrintToString(beside);
        EXPECT_EQ(ReadBytes(folder.Path() / beside[0]), damage);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << testing::PrintToString(log.Texts());
    }
}
