/*
 * Checks how WriteFileAtomically and WriteOutputFile put whole contents at a path, and how they
 * differ over what already stands there. The first follows a link to a regular file but throws
 * std::system_error for a FIFO, a device link, a folder or a dangling link; the second writes into
 * a FIFO or through a link. Folder listings taken after a write catch leftover temp files. The
 * after-write hook and the failure counter outlive a single test, so the hook is taken away again
 * and the counter is compared with its earlier value.
 */
#include "engine/services/atomic_file.h"
#include "engine/services/fifo_reader.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

using engine::WriteFileAtomically;
using namespace std::string_literals;

TEST(AtomicFile, WritesTheExactBytesOverAnOlderLongerFile) {
    TempFolder folder;
    const auto file = folder.Path() / "data.txt";
    WriteBytes(file, "an older and much longer content than what follows");
    // The s suffix keeps the literal's full 18 bytes; read as a C string it would end at "nul".
    // The older content has 50 bytes, so a tail left behind would show.
    const std::string bytes = "line\r\nnul\0byte \xff\r\n"s;

    WriteFileAtomically(file, bytes);

    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(FileNames(folder.Path()), std::set<std::string>{"data.txt"});
}

TEST(AtomicFile, AMissingFolderThrowsAndCreatesNothing) {
    TempFolder folder;
    EXPECT_THROW(WriteFileAtomically(folder.Path() / "missing" / "data.txt", "x"), std::system_error);
    EXPECT_TRUE(FileNames(folder.Path()).empty());
}

TEST(AtomicFile, AFailedRenameThrowsAndLeavesNoTempFile) {
    TempFolder folder;
    // A non-empty folder in the target's place cannot be renamed over.
    std::filesystem::create_directories(folder.Path() / "data.txt" / "inside");

    EXPECT_THROW(WriteFileAtomically(folder.Path() / "data.txt", "x"), std::system_error);

    EXPECT_EQ(FileNames(folder.Path()), std::set<std::string>{"data.txt"});
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "data.txt" / "inside"));
}

namespace {
// What the page's copy to the browser's store sees: one call per finished write, with the file in place.
std::vector<std::string> contentsSeenAfterWrites;
// RecordWrite takes no arguments, so the path reaches it through this variable, which must be set
// before the hook is installed.
std::filesystem::path watchedFile;
void RecordWrite() {
    contentsSeenAfterWrites.push_back(ReadBytes(watchedFile));
}
} // namespace

TEST(AtomicFile, TheAfterWriteHookRunsOnceForEachFinishedWriteAndNeverForAFailedOne) {
    TempFolder folder;
    watchedFile = folder.Path() / "data.txt";
    // The vector is global and would still hold the earlier entries if the test were repeated in
    // one process.
    contentsSeenAfterWrites.clear();
    engine::SetAfterWriteHook(&RecordWrite);

    WriteFileAtomically(watchedFile, "first");
    EXPECT_THROW(WriteFileAtomically(folder.Path() / "missing" / "data.txt", "x"), std::system_error);
    WriteFileAtomically(watchedFile, "second");
    engine::SetAfterWriteHook(nullptr);
    WriteFileAtomically(watchedFile, "after the hook was taken away");

    // Four writes give two entries: the failed one adds nothing, nor does the one made after the
    // hook was cleared. Reading the target inside the hook shows that the new content is in place
    // by then.
    EXPECT_EQ(contentsSeenAfterWrites, (std::vector<std::string>{"first", "second"}));
}

namespace {

// `make` puts the thing at the given path; `kind` is the type of the entry itself, so a link
// counts as a symlink whatever it points to.
struct NotAFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::filesystem::file_type kind;
};

// Things in a file's place that a rename would swap for a regular file.
const std::vector<NotAFile> notFiles{
    {"a FIFO", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     std::filesystem::file_type::fifo},
    {"a link to /dev/null", [](const auto& path) { std::filesystem::create_symlink("/dev/null", path); },
     std::filesystem::file_type::symlink},
    {"an empty folder", [](const auto& path) { std::filesystem::create_directory(path); },
     std::filesystem::file_type::directory},
    {"a link to nowhere", [](const auto& path) { std::filesystem::create_symlink("gone.txt", path); },
     std::filesystem::file_type::symlink},
};

} // namespace

TEST(AtomicFile, WhatIsNotARegularFileIsNeverReplaced) {
    for (const NotAFile& thing : notFiles) {
        TempFolder folder;
        const auto path = folder.Path() / "data.txt";
        thing.make(path);
        const int failedBefore = engine::FailedWriteCount();

        // For the link to nowhere, a writer that followed it would create gone.txt beside it,
        // which the folder listing below would show.
        EXPECT_THROW(WriteFileAtomically(path, "x"), std::system_error) << thing.name;

        // symlink_status does not follow links; status would report /dev/null's own type and miss
        // a replaced link.
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), thing.kind) << thing.name;
        EXPECT_EQ(FileNames(folder.Path()), std::set<std::string>{"data.txt"}) << thing.name;
        EXPECT_EQ(engine::FailedWriteCount(), failedBefore + 1) << thing.name;
    }
}

// A player who keeps the file elsewhere and links to it keeps the link; the file it names is replaced whole.
TEST(AtomicFile, ALinkToAFileIsFollowedAndStays) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "elsewhere");
    const auto kept = folder.Path() / "elsewhere" / "data.txt";
    WriteBytes(kept, "an older, longer content");
    const auto link = folder.Path() / "data.txt";
    std::filesystem::create_symlink(kept, link);

    WriteFileAtomically(link, "new");

    // Both halves matter: a rename over the link would leave "new" at the link's path but the old
    // content in `kept`.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(kept), "new");
    EXPECT_EQ(FileNames(folder.Path() / "elsewhere"), std::set<std::string>{"data.txt"});
}

TEST(OutputFile, AFifoGetsTheBytesAndStaysAFifo) {
    TempFolder folder;
    const auto path = folder.Path() / "shot.png";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // These 200008 bytes are more than a pipe holds by default on Linux (65536), so the write can
    // finish only while the reader is draining it.
    const std::string bytes = "\x89PNG\r\n\x1a\n"s + std::string(200000, 'p');
    // The reader has to exist before the write, because a blocking open of a FIFO for writing
    // waits until someone opens it for reading.
    FifoReader reader(path);

    engine::WriteOutputFile(path, bytes);

    EXPECT_EQ(reader.Received(), bytes);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::fifo);
}

TEST(OutputFile, ADeviceOrALinkIsWrittenIntoAndAFolderIsRefused) {
    TempFolder folder;
    const auto device = folder.Path() / "to-null.png";
    std::filesystem::create_symlink("/dev/null", device);
    engine::WriteOutputFile(device, "picture");
    EXPECT_EQ(std::filesystem::symlink_status(device).type(), std::filesystem::file_type::symlink);
    // status follows the link, so this shows that /dev/null is still a character device behind it.
    EXPECT_EQ(std::filesystem::status(device).type(), std::filesystem::file_type::character);

    // A link to a picture, as /dev/stdout is when the output goes to a file: the picture behind it changes.
    const auto picture = folder.Path() / "picture.png";
    WriteBytes(picture, "an older, longer picture");
    const auto link = folder.Path() / "latest.png";
    std::filesystem::create_symlink(picture, link);
    engine::WriteOutputFile(link, "new");
    // Three bytes replace a longer text, so this also fails if the old picture is not cut off
    // first.
    EXPECT_EQ(ReadBytes(picture), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    const auto shelf = folder.Path() / "shelf";
    std::filesystem::create_directory(shelf);
    EXPECT_THROW(engine::WriteOutputFile(shelf, "x"), std::system_error);
    EXPECT_TRUE(std::filesystem::is_directory(shelf));

    const auto plain = folder.Path() / "plain.png";
    engine::WriteOutputFile(plain, "whole");
    EXPECT_EQ(ReadBytes(plain), "whole");
}
