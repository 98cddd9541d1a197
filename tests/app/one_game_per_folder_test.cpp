#include "data_folder_in_use.h"
#include "engine/net/i_web_form.h"
#include "engine/net/outbox_file.h"
#include "engine/services/file_contents.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"
#include "game_host.h"
#include "support/form_server.h"
#include "support/wait_until.h"

#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/wait.h>

namespace {

struct StoredFile {
    std::string Bytes;
    std::filesystem::file_time_type Changed;
    bool operator==(const StoredFile&) const = default;
    friend void PrintTo(const StoredFile& file, std::ostream* out) {
        *out << file.Bytes.size() << " bytes changed at " << file.Changed.time_since_epoch().count();
    }
};

// Every file of the folder with its bytes and its change time, to show that a refused start touched none.
std::map<std::string, StoredFile> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, StoredFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = {ReadBytes(entry.path()), entry.last_write_time()};
    return files;
}

std::vector<engine::FormFields> Posts(std::initializer_list<std::string_view> pictures) {
    std::vector<engine::FormFields> posts;
    for (std::string_view picture : pictures)
        posts.push_back({{"entry.474520548", fmt::format("1.4.0:{}:Ann:41434547", picture)}});
    return posts;
}

class OneGamePerDataFolder : public testing::Test {
  protected:
    OneGamePerDataFolder() {
        options.Headless = true;
        options.DataFolder = data;
        options.SettingsFile = folder.Path() / "settings.json";
        WriteBytes(*options.SettingsFile, fmt::format(R"({{"webFormAddress": "{}"}})", server.Address()));
        std::filesystem::create_directories(data);
    }

    bool OutboxIsEmpty() const {
        const auto text = engine::ReadWholeFile(data / "Outbox.json");
        return text && engine::ParseOutbox(*text).empty();
    }

    FormServer server;
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    AppOptions options;
};

// Two copies on one folder used to send every waiting post twice and save over each other's files.
TEST_F(OneGamePerDataFolder, ASecondHostIsRefusedUntouchedWhileTheFirstSendsEveryPostOnce) {
    WriteBytes(data / "Outbox.json", engine::OutboxText(Posts({"Cat", "Dog", "Owl"})));
    std::optional<GameHost> first(options);
    first->App().Run(120);
    ASSERT_TRUE(server.WaitForRequests(3));
    ASSERT_TRUE(WaitUntil([&] { return OutboxIsEmpty(); }));
    // What a killed save leaves: the first start has cleared its own, and a refused start must not.
    WriteBytes(data / ".preferences.json.tmp-Ab3dE9", "half a save");
    const auto before = Snapshot(data);

    EXPECT_THROW(GameHost second(options), DataFolderInUse);

    EXPECT_EQ(Snapshot(data), before);
    first->GetWorld().GetSystem<engine::IWebForm>()->Post(Posts({"Fox"})[0]);
    first->App().Run(10);
    ASSERT_TRUE(server.WaitForRequests(4));
    first.reset();
    std::set<std::string> bodies;
    for (const ReceivedForm& form : server.Received()) bodies.insert(form.Body);
    EXPECT_EQ(server.Received().size(), 4u);
    EXPECT_EQ(bodies.size(), 4u) << "a post was sent twice";
}

// The program itself, started on a folder a game holds: one line, exit code 3, the folder as it was; once
// the game has gone the next start plays.
TEST_F(OneGamePerDataFolder, TheProgramOnAFolderInUseSaysSoAndEndsWithItsOwnCode) {
    const auto output = folder.Path() / "program.log";
    const auto runProgram = [&] {
        const std::string command =
            fmt::format("'{}' --headless --frames 5 --data-dir '{}' --settings '{}' >'{}' 2>&1",
                        DICTATION_PROGRAM, data.string(), options.SettingsFile->string(), output.string());
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::optional<GameHost> first(options);
    first->App().Run(120);
    const auto before = Snapshot(data);

    EXPECT_EQ(runProgram(), DataFolderInUse::ExitCode);
    EXPECT_NE(ReadBytes(output).find("is in use by another copy of the game"), std::string::npos)
        << ReadBytes(output);
    EXPECT_EQ(Snapshot(data), before);

    first.reset();
    EXPECT_EQ(runProgram(), 0) << ReadBytes(output);
}

} // namespace
