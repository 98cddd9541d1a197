/*
 * Writes through WriteFileAtomically into real temporary folders and checks what is left on disk
 * after success and failure, and when the after-write hook runs. The hook is a plain function
 * without arguments, so it works through two globals, which its test sets up before installing it.
 */
#include "engine/services/atomic_file.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <vector>

using engine::WriteFileAtomically;
using namespace std::string_literals;

TEST(AtomicFile, WritesTheExactBytesOverAnOlderLongerFile) {
    TempFolder folder;
    const auto file = folder.Path() / "data.txt";
    WriteBytes(file, "an older and much longer content than what follows");
    // The s suffix keeps the bytes after the embedded null, where a plain literal converted to a
    // string would end. The line endings and the 0xff byte would expose any text translation.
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
std::filesystem::path watchedFile;
// Reading the file inside the hook shows that the new contents are already in place when it is
// called.
void RecordWrite() {
    contentsSeenAfterWrites.push_back(ReadBytes(watchedFile));
}
} // namespace

TEST(AtomicFile, TheAfterWriteHookRunsOnceForEachFinishedWriteAndNeverForAFailedOne) {
    TempFolder folder;
    watchedFile = folder.Path() / "data.txt";
    contentsSeenAfterWrites.clear();
    engine::SetAfterWriteHook(&RecordWrite);

    WriteFileAtomically(watchedFile, "first");
    EXPECT_THROW(WriteFileAtomically(folder.Path() / "missing" / "data.txt", "x"), std::system_error);
    WriteFileAtomically(watchedFile, "second");
    // Removed before the last write, whose text must therefore be missing from the list; later
    // tests also run without the hook.
    engine::SetAfterWriteHook(nullptr);
    WriteFileAtomically(watchedFile, "after the hook was taken away");

    EXPECT_EQ(contentsSeenAfterWrites, (std::vector<std::string>{"first", "second"}));
}
