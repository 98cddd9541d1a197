#include "engine/services/atomic_file.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <gtest/gtest.h>
#include <system_error>

using engine::WriteFileAtomically;
using namespace std::string_literals;

TEST(AtomicFile, WritesTheExactBytesOverAnOlderLongerFile) {
    TempFolder folder;
    const auto file = folder.Path() / "data.txt";
    WriteBytes(file, "an older and much longer content than what follows");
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
