#include "core/services/data_storage.h"
#include "core/services/player_data_json.h"
#include "engine/base/log.h"
#include "engine/net/i_web_form.h"
#include "engine/net/outbox_file.h"
#include "engine/services/file_contents.h"
#include "engine/services/file_preference_store.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"
#include "game_host.h"

#include <csignal>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Kills sized for a test run; ./dev soak asks for a thousand.
int KillCount() {
    const char* asked = std::getenv("DICTATION_CRASH_KILLS");
    return asked ? std::max(1, std::atoi(asked)) : 12;
}

// Every version a save writes is whole in itself: its number, a long body and the number again, so a torn
// or mixed file cannot pass for one.
std::string Version(int n) {
    return fmt::format("v{}-{}-v{}", n, std::string(2000, 'a' + n % 26), n);
}

std::optional<int> VersionNumber(const std::string& text) {
    const size_t dash = text.find('-');
    if (!text.starts_with('v') || dash == std::string::npos) return std::nullopt;
    const int n = std::atoi(text.c_str() + 1);
    return Version(n) == text ? std::optional<int>(n) : std::nullopt;
}

bool HasTempFiles(const std::filesystem::path& folder) {
    for (const auto& name : FileNames(folder))
        if (name.find(".tmp-") != std::string::npos) return true;
    return false;
}

// Without a web-form address every picture sent waits in the outbox file.
AppOptions GameIn(const std::filesystem::path& folder) {
    AppOptions options;
    options.Headless = true;
    options.DataFolder = folder / "data";
    options.SettingsFile = folder / "settings.json";
    WriteBytes(*options.SettingsFile, R"({"webFormAddress": ""})");
    return options;
}

// A sent picture: short, so that the outbox, which grows by one post a save, stays small.
std::string Post(int n) {
    return fmt::format("p{}-{}-p{}", n, std::string(40, 'a' + n % 26), n);
}

bool IsPost(const std::string& text) {
    return text.starts_with('p') && Post(std::atoi(text.c_str() + 1)) == text;
}

// The game in the child: boots on the folder, tells the parent it is up, waits for the word, then saves
// preferences and player data with a new version each time until it is killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int ready, int go, int first) {
    engine::Log::SetConsoleEnabled(false);
    GameHost host(GameIn(folder));
    host.App().Run(120);
    char byte = 1;
    if (write(ready, &byte, 1) != 1 || read(go, &byte, 1) != 1) _exit(3);
    auto* prefs = host.GetWorld().GetSystem<engine::IPreferenceStore>();
    auto* form = host.GetWorld().GetSystem<engine::IWebForm>();
    for (int n = first;; ++n) {
        prefs->SetString("Name", Version(n));
        DataStorage::Instance().PlayerData.playerName = Version(n);
        DataStorage::Instance().SaveData();
        if (n % 8 == 0) form->Post({{"entry.474520548", Post(n)}});
    }
}

// Each file is one whole version, readable by the game's own reader, never empty or torn; the outbox
// never loses a post it held.
void ExpectWholeFiles(const std::filesystem::path& folder, int round, int& lastPreferences, int& lastData,
                      size_t& lastPosts) {
    const auto preferences = engine::ReadWholeFile(folder / engine::FilePreferenceStore::FileName);
    const auto data = engine::ReadWholeFile(folder / DataStorage::FileName);
    ASSERT_TRUE(preferences && data) << "round " << round;
    const auto entries = engine::FilePreferenceStore::ParseText(*preferences);
    const auto name = entries.find("Name");
    if (name != entries.end()) {
        const auto n = VersionNumber(std::get<std::string>(name->second));
        ASSERT_TRUE(n) << "round " << round << ": a torn preference";
        EXPECT_GE(*n, lastPreferences) << "round " << round << ": an older version came back";
        lastPreferences = *n;
    }
    if (const auto outbox = engine::ReadWholeFile(folder / "Outbox.json")) {
        const auto posts = engine::ParseOutbox(*outbox);
        for (const auto& post : posts)
            ASSERT_TRUE(post.size() == 1 && IsPost(post[0].Value)) << "round " << round << ": a torn post";
        EXPECT_GE(posts.size(), lastPosts) << "round " << round << ": a post was lost";
        lastPosts = posts.size();
    }
    const PlayerData record = PlayerDataFromFileText(*data);
    if (record.playerName) {
        const auto n = VersionNumber(*record.playerName);
        ASSERT_TRUE(n) << "round " << round << ": a torn player record";
        EXPECT_GE(*n, lastData) << "round " << round << ": an older version came back";
        lastData = *n;
    }
}

// SIGKILL at random moments while the game saves, again and again: after each kill both files are the old
// version or the new one (the outbox keeps every post it held), and the next start leaves no temp file
// behind.
TEST(CrashSafety, KillsDuringSavesLeaveWholeFilesAndNoTempFileOutlivesTheNextStart) {
    TempFolder folder;
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int lastPreferences = 0;
    int lastData = 0;
    size_t lastPosts = 0;
    int leftTemp = 0;
    const std::filesystem::path data = folder.Path() / "data";
    const int kills = KillCount();
    for (int round = 0; round < kills; ++round) {
        int ready[2];
        int go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(folder.Path(), ready[1], go[0], round * 1000000 + 1);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the game did not start, round " << round;
        // The start has run: whatever an earlier kill left half-written is gone.
        EXPECT_FALSE(HasTempFiles(data)) << "after the start following round " << round - 1;
        ASSERT_EQ(write(go[1], &byte, 1), 1);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
        if (HasTempFiles(data)) ++leftTemp;
        ExpectWholeFiles(data, round, lastPreferences, lastData, lastPosts);
        if (HasFailure()) return;
    }
    std::printf("%d kills, %d of them left a temp file behind, %zu posts in the outbox\n", kills, leftTemp,
                lastPosts);
}

} // namespace
