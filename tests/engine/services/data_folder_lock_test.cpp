#include "engine/base/log.h"
#include "engine/services/data_folder_lock.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::DataFolderLock;

TEST(DataFolderLock, OnlyOneHolderAtATimeAndTheFolderIsFreeOnceItGoes) {
    TempFolder folder;
    const auto data = folder.Path() / "not yet made";
    {
        auto first = DataFolderLock::TryTake(data);
        ASSERT_TRUE(first && first->Held());
        EXPECT_TRUE(std::filesystem::is_regular_file(data / DataFolderLock::FileName));
        EXPECT_FALSE(DataFolderLock::TryTake(data)) << "a second holder while the first holds it";
        const DataFolderLock moved = std::move(*first);
        first.reset();
        EXPECT_FALSE(DataFolderLock::TryTake(data)) << "the moved lock still holds the folder";
    }
    const auto again = DataFolderLock::TryTake(data);
    EXPECT_TRUE(again && again->Held());
}

// The holder dies by SIGKILL, with no destructor run: the next start takes the folder all the same.
TEST(DataFolderLock, AKilledHolderNeverBlocksTheNextStart) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto held = DataFolderLock::TryTake(folder.Path());
        const char byte = held && held->Held() ? 1 : 0;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        for (;;) pause();
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1) << "the child could not take the folder";
    EXPECT_FALSE(DataFolderLock::TryTake(folder.Path())) << "the child holds it";

    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto after = DataFolderLock::TryTake(folder.Path());
    EXPECT_TRUE(after && after->Held());
}

// A browser the game opens a page in lives on after the game: it must not take the lock with it.
TEST(DataFolderLock, AProgramStartedByTheHolderDoesNotKeepTheFolder) {
    TempFolder folder;
    auto held = DataFolderLock::TryTake(folder.Path());
    ASSERT_TRUE(held && held->Held());
    pid_t child = 0;
    char program[] = "sleep";
    char seconds[] = "30";
    char* arguments[] = {program, seconds, nullptr};
    ASSERT_EQ(posix_spawnp(&child, program, nullptr, nullptr, arguments, environ), 0);

    held.reset();
    const auto after = DataFolderLock::TryTake(folder.Path());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(after && after->Held()) << "the started program still holds the folder";
}

// A folder that cannot be made: the game still starts (its writes fail and say so), and the log tells why
// nothing guards the folder.
TEST(DataFolderLock, AFolderWithoutRoomForALockFileIsTakenUnguardedWithALine) {
    TempFolder folder;
    WriteBytes(folder.Path() / "a file", "in the way");
    engine::LogCapture log;
    const auto taken = DataFolderLock::TryTake(folder.Path() / "a file" / "data");
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->Held());
    EXPECT_TRUE(log.Contains("cannot make the lock file")) << testing::PrintToString(log.Texts());
}
