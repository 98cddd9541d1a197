#include "core/data_service_world.h"
#include "core/services/data_storage.h"
#include "core/services/player_data_json.h"
#include "engine/base/log.h"
#include "engine/services/full_disk.h"
#include "engine/services/unchangeable_folder.h"
#include "engine/services/whole_file.h"

#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Compared byte for byte with saved files, so the order of the members and the absence of spaces
// count as much as the values. A new or changed default in PlayerData has to be repeated here.
constexpr std::string_view freshRecordText =
    R"({"currency":{"Coins":0,"Hints":0},"language":null,"region":null,"playerName":null,)"
    R"("isPlayerNameGenerated":true,"isShowOnboarding":true,"isFirstGame":false,"isSound":true,"isTimer":true,)"
    R"("isLargeFont":false,"isSlashDivisionSign":false,"isHaptic":true,"isFlash":true,"isPlayerRatedGood":false,)"
    R"("isFirstLaunchMetrics":true,"endlessMaxScore":0,"quizMaxScore":0,"lastLoginDate":null,)"
    R"("nextFreeSpinTime":null,"nextAdSpinTime":null,"currencyAdRewardTimer":{"Coins":{"dateTime":)"
    R"("0001-01-01T00:00:00"},"Hints":{"dateTime":"0001-01-01T00:00:00"}}})";

// The name the first copy of a damaged file gets on the test clock's day (1 June 2026, 12:00 UTC).
constexpr std::string_view damagedCopyName = "PlayerData.damaged-20260601-120000.json";

// Loading happens during Boot, so whatever the storage is meant to find has to be on disk before
// this call. The returned reference is good only as long as services lives.
DataStorage& BootStorage(ServiceWorld& services) {
    DataStorage& storage = services.AddModule<DataStorage>(0);
    EXPECT_TRUE(services.Boot({&storage}));
    EXPECT_TRUE(DataStorage::Initialized());
    return storage;
}

} // namespace

TEST(PlayerDataStore, WithoutAFileUsesTheDefaultsAndCreatesNothingUntilSaved) {
    engine::LogCapture log;
    ServiceWorld services;
    DataStorage& storage = BootStorage(services);

    EXPECT_EQ(PlayerDataToText(storage.PlayerData), freshRecordText);
    EXPECT_TRUE(log.Contains("[Data Storage] Path: " + services.DataFile().string()));
    EXPECT_TRUE(log.Contains("[Data Storage] Creating new data at path: " + services.DataFile().string()));
    // Running on the defaults does not count as found data; the answer changes once a save has
    // written the file.
    EXPECT_FALSE(storage.IsDataFound());
    EXPECT_TRUE(FileNames(services.Folder()).empty());

    storage.SaveData();
    EXPECT_EQ(services.ReadDataFile(), freshRecordText);
    EXPECT_TRUE(storage.IsDataFound());
    EXPECT_TRUE(log.Contains("[Data Storage] Saved"));
    // The write went through a temp file that is gone again.
    EXPECT_EQ(FileNames(services.Folder()), std::set<std::string>{"PlayerData.json"});
}

TEST(PlayerDataStore, TheFileIsLaidOverTheDefaults) {
    struct Case {
        std::string file;
        std::function<void(PlayerData&)> expected; // applied to a default record
    };
    // Each change starts from a default record, so a row names only what its file alters. A null
    // in the file leaves the default in place, as for Coins, isSound and playerName.
    const std::vector<Case> cases{
        {R"({"currency":{"Coins":50}})", [](PlayerData& d) { d.currency[Currency::Coins] = 50; }},
        {R"({"currency":{"Hints":3,"Coins":null}})", [](PlayerData& d) { d.currency[Currency::Hints] = 3; }},
        {R"({"isSound":null})", [](PlayerData&) {}},
        {R"({"isSound":false})", [](PlayerData& d) { d.isSound = false; }},
        {R"({"language":"Deutsch","playerName":null,"region":"EU"})",
         [](PlayerData& d) {
             d.language = "Deutsch";
             d.region = "EU";
         }},
        // Names are compared exactly, so a differently written member is one the record does not know.
        {R"({"ISSOUND":false,"endlessMaxScore":12,"unknown":{"a":[1]}})",
         [](PlayerData& d) { d.endlessMaxScore = 12; }},
        {R"({"currencyAdRewardTimer":{"Hints":{"dateTime":"2024-02-29T23:59:58.5Z"}}})",
         [](PlayerData& d) {
             d.currencyAdRewardTimer[Currency::Hints] = *UDateTime::FromIso8601("2024-02-29T23:59:58.5Z");
         }},
        {R"({"lastLoginDate":{"dateTime":"2026-06-01T14:30:00+02:00"},"nextAdSpinTime":{}})",
         [](PlayerData& d) {
             // The expected time comes from the same FromIso8601, so this row checks that the text
             // with its offset arrives there, not what becomes of it. The empty object differs
             // from null: it turns the unset nextAdSpinTime into a time with its default value.
             d.lastLoginDate = UDateTime::FromIso8601("2026-06-01T14:30:00+02:00");
             d.nextAdSpinTime = UDateTime();
         }},
        {R"({"quizMaxScore":-2147483648,"isFirstGame":true,"isHaptic":false})",
         [](PlayerData& d) {
             d.quizMaxScore = -2147483648;
             d.isFirstGame = true;
             d.isHaptic = false;
         }},
    };
    for (const auto& [file, change] : cases) {
        engine::LogCapture log;
        ServiceWorld services;
        services.WriteDataFile(file);
        DataStorage& storage = BootStorage(services);

        PlayerData expected;
        change(expected);
        EXPECT_EQ(PlayerDataToText(storage.PlayerData), PlayerDataToText(expected)) << file;
        EXPECT_TRUE(log.Contains("[Data Storage] Loaded")) << file;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << file;
    }
}

TEST(PlayerDataStore, LoadingLogsTheDefaultsThenTheFileThenLoaded) {
    constexpr std::string_view file = R"({"isTimer":false})";
    engine::LogCapture log;
    ServiceWorld services;
    services.WriteDataFile(file);
    BootStorage(services);

    const std::vector<std::string> texts = log.Texts();
    // A text that was not logged gets the position texts.size(), past the last entry. The final
    // comparison therefore proves that Loaded is there, and the two before it then prove the same
    // for the defaults and the file.
    const auto at = [&](std::string_view text) { return std::ranges::find(texts, text) - texts.begin(); };
    EXPECT_LT(at(freshRecordText), at(file));
    EXPECT_LT(at(file), at("[Data Storage] Loaded"));
    EXPECT_LT(at("[Data Storage] Loaded"), static_cast<long>(texts.size()));
}

TEST(PlayerDataStore, ASavedRecordSurvivesTheNextBoot) {
    // Shared by both worlds, so the folder outlives the first one and the second boot finds its
    // file.
    auto folder = std::make_shared<TempFolder>();
    // Filled inside the block and read after it, when the first storage and its record are gone.
    PlayerData saved;
    {
        ServiceWorld services(folder);
        DataStorage& storage = BootStorage(services);
        PlayerData& data = storage.PlayerData;
        data.currency[Currency::Coins] = 7;
        data.language = "Українська";
        // Cyrillic letters, quotes and a backslash have to come back unchanged, so escaping must
        // match between writing and reading.
        data.playerName = "Оля \"Q\" \\ 1";
        data.isSound = false;
        data.isFirstLaunchMetrics = false;
        data.endlessMaxScore = 2147483647;
        data.lastLoginDate = *UDateTime::FromIso8601("2026-06-01T14:30:05.25+02:00");
        data.nextFreeSpinTime = UDateTime::Utc(services.world.Clock().WallTime());
        data.currencyAdRewardTimer[Currency::Hints] = engine::DateTime{2030, 12, 31, 23, 59, 59, 999};
        storage.SaveData();
        saved = data;
    }
    engine::LogCapture log;
    ServiceWorld services(folder);
    DataStorage& storage = BootStorage(services);

    EXPECT_TRUE(storage.PlayerData == saved) << PlayerDataToText(storage.PlayerData);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(PlayerDataStore, MembersTheRecordDoesNotKnowAreGoneAfterTheNextSave) {
    ServiceWorld services;
    // Language with a capital letter is as unknown as legacyBonus, so the save drops both and the
    // real language stays null.
    services.WriteDataFile(R"({"isFlash":false,"legacyBonus":{"x":1},"Language":"Deutsch"})");
    DataStorage& storage = BootStorage(services);
    storage.SaveData();

    PlayerData expected;
    expected.isFlash = false;
    EXPECT_EQ(services.ReadDataFile(), PlayerDataToText(expected));
}

TEST(PlayerDataStore, TheCallbackRunsAfterARead) {
    ServiceWorld services;
    DataStorage& storage = BootStorage(services);
    std::vector<std::string> calls;

    // Without a file the callback is not run, which is why the expected list has a single entry.
    storage.LoadData([&] { calls.push_back("no file"); });
    services.WriteDataFile(R"({"isTimer":false})");
    // The record is read inside the callback, so the entry shows whether the new data was already
    // in place when it ran.
    storage.LoadData([&] { calls.push_back(storage.PlayerData.isTimer ? "defaults" : "loaded"); });

    EXPECT_EQ(calls, std::vector<std::string>{"loaded"});
}

// A file that is there but is not the record: the player's bytes are moved aside whole, the boot goes on
// with the defaults, and the next save writes a new file without touching the copy.
TEST(PlayerDataStore, ADamagedFileIsKeptAsACopyAndTheDefaultsAreUsed) {
    const std::vector<std::string> damaged{
        "{\"currency\":{\"Coins\":5", // cut off mid-write
        "",
        "[1,2,3]",
        "\"PlayerData\"",
        std::string("{\"playerName\":\"\xff\xfe\"}"), // not UTF-8
        R"({"isSound":"yes"})",
        R"({"currency":{"Coins":5,"Gems":9}})",
        R"({"currency":[5]})",
        R"({"endlessMaxScore":1.5})",
        R"({"quizMaxScore":4294967296})",
        R"({"lastLoginDate":"2026-06-01T12:00:00"})",
        R"({"lastLoginDate":{"dateTime":"yesterday"}})",
        R"({"currencyAdRewardTimer":{"Coins":{"dateTime":"2026-02-30T00:00:00"}}})",
        // Nested deep enough to overflow the stack of the merge's copy, unknown and under a known member.
        "{\"zzz\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
        "{\"currency\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& bytes : damaged) {
        engine::LogCapture log;
        ServiceWorld services;
        services.WriteDataFile(bytes);
        DataStorage& storage = BootStorage(services);
        const std::filesystem::path copy = services.Folder() / damagedCopyName;

        const std::string shown = bytes.substr(0, 40);
        EXPECT_EQ(PlayerDataToText(storage.PlayerData), freshRecordText) << shown;
        EXPECT_EQ(ReadBytes(copy), bytes) << shown;
        EXPECT_FALSE(storage.IsDataFound())
            << "the place is free, so the next start finds no damage: " << shown;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << shown;
        EXPECT_TRUE(
            log.Contains("[Data Storage] The data at " + services.DataFile().string() + " is damaged"))
            << shown;
        EXPECT_TRUE(log.Contains("moved it aside as " + copy.string() + " and started from defaults"))
            << shown;

        storage.SaveData();
        EXPECT_EQ(services.ReadDataFile(), freshRecordText) << shown;
        EXPECT_EQ(ReadBytes(copy), bytes) << shown;
    }
}

// Something other than a file in the data file's place: nothing blocks or fills memory, the thing is
// moved aside whole and the game starts from the defaults.
TEST(PlayerDataStore, AFifoOrADeviceInTheFilesPlaceIsMovedAsideWithoutBlocking) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const std::vector<Case> cases{
        {"a FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero",
         [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a file larger than any record",
         [](const std::filesystem::path& path) {
             WriteBytes(path, "{");
             std::filesystem::resize_file(path, engine::LargestReadFile + 1);
         }},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        ServiceWorld services;
        c.make(services.DataFile());
        DataStorage& storage = BootStorage(services);

        EXPECT_EQ(PlayerDataToText(storage.PlayerData), freshRecordText) << c.name;
        EXPECT_TRUE(log.Contains("moved it aside as " + (services.Folder() / damagedCopyName).string()))
            << c.name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(services.DataFile()))) << c.name;
    }
}

// Parsing and merging by a sorted map: a file of very many members is read in n log n, not n squared
// (300,000 members took five minutes). The members beyond the record are dropped at the next save.
TEST(PlayerDataStore, AFileOfManyUnknownMembersLoadsAndSavesWithoutThem) {
    ServiceWorld services;
    std::string file = R"({"isFlash":false)";
    // Each turn adds one member, from k0 to k299999, and the closing brace follows after the loop.
    for (int key = 0; key < 300000; ++key) file += fmt::format(R"(,"k{}":{})", key, key);
    services.WriteDataFile(file + "}");
    DataStorage& storage = BootStorage(services);

    EXPECT_FALSE(storage.PlayerData.isFlash);
    storage.SaveData();
    // The saved text differs from the fresh one only in isFlash, and false is one letter longer
    // than true.
    EXPECT_EQ(services.ReadDataFile().size(), freshRecordText.size() + 1);
}

TEST(PlayerDataStore, TheLoadLogsTheFileAndItsDamageCutToAReadableLength) {
    // The 50,000 letters go into a well-formed file and into a cut-off one, so both a normal load
    // and a damaged one have to shorten what they log.
    const std::string name(50000, 'n');
    // A long name, and the same name never closed: the parser's message quotes what it last read.
    for (const std::string& file : {R"({"playerName":")" + name + R"("})", R"({"playerName":")" + name}) {
        engine::LogCapture log;
        ServiceWorld services;
        services.WriteDataFile(file);
        BootStorage(services);
        // The bound is three times the length allowed for one value, which leaves room for the
        // rest of the line.
        for (const std::string& line : log.Texts()) EXPECT_LT(line.size(), 3 * engine::LongestLoggedValue);
        EXPECT_TRUE(log.Contains("more bytes)"));
    }
}

// A save killed between creating its temp file and renaming it leaves the temp file; the next start
// removes it, and only names of that exact pattern.
TEST(PlayerDataStore, TempFilesLeftByAnInterruptedSaveAreRemovedAtStart) {
    ServiceWorld services;
    // The pattern is a leading dot, the data file's name, .tmp- and six characters. The others
    // miss it in different ways: nine characters at the end, no leading dot, another file's name,
    // and a name with nothing in common.
    const std::vector<std::string> ours{".PlayerData.json.tmp-a1B2c3", ".PlayerData.json.tmp-XXXXXX"};
    const std::vector<std::string> others{".PlayerData.json.tmp-long-name", "PlayerData.json.tmp-a1B2c3",
                                          ".preferences.json.tmp-a1B2c3", "notes.txt"};
    for (const auto& name : ours) WriteBytes(services.Folder() / name, "{\"isFlash\":");
    for (const auto& name : others) WriteBytes(services.Folder() / name, "kept");
    BootStorage(services);

    for (const auto& name : ours) EXPECT_FALSE(std::filesystem::exists(services.Folder() / name)) << name;
    for (const auto& name : others) EXPECT_EQ(ReadBytes(services.Folder() / name), "kept") << name;
}

TEST(PlayerDataStore, AnEarlierCopyOfADamagedFileIsNeverOverwritten) {
    ServiceWorld services;
    WriteBytes(services.Folder() / damagedCopyName, "first");
    WriteBytes(services.Folder() / "PlayerData.damaged-20260601-120000-2.json", "second");
    // This word is not JSON, so the boot treats the file as damaged. The plain copy name and the
    // one ending in -2 are taken, which leaves -3 for the new copy.
    services.WriteDataFile("third");
    BootStorage(services);

    EXPECT_EQ(ReadBytes(services.Folder() / damagedCopyName), "first");
    EXPECT_EQ(ReadBytes(services.Folder() / "PlayerData.damaged-20260601-120000-2.json"), "second");
    EXPECT_EQ(ReadBytes(services.Folder() / "PlayerData.damaged-20260601-120000-3.json"), "third");
}

TEST(PlayerDataStore, AFileThatCannotBeReadAtAllIsMovedAside) {
    engine::LogCapture log;
    ServiceWorld services;
    // A folder where the file should be reads as an error, not as a missing file.
    std::filesystem::create_directory(services.DataFile());
    // Shows later that the folder was moved as a whole, with what it held.
    WriteBytes(services.DataFile() / "inside", "kept");
    DataStorage& storage = BootStorage(services);

    EXPECT_EQ(PlayerDataToText(storage.PlayerData), freshRecordText);
    EXPECT_EQ(ReadBytes(services.Folder() / damagedCopyName / "inside"), "kept");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    storage.SaveData();
    EXPECT_EQ(services.ReadDataFile(), freshRecordText);
}

// A full disk cannot stop the move aside, which is a rename: the damaged record survives whole while the
// defaults take its place.
TEST(PlayerDataStore, ADamagedRecordOnAFullDiskIsStillKeptWhole) {
    const std::string damaged = R"({"playerName":")" + std::string(2000, 'n');
    engine::LogCapture log;
    ServiceWorld services;
    services.WriteDataFile(damaged);
    {
        // Room for a fresh record but not for a second copy of the damaged one.
        const FullDisk full(freshRecordText.size() + 100);
        DataStorage& storage = BootStorage(services);
        storage.SaveData();
    }
    EXPECT_EQ(ReadBytes(services.Folder() / damagedCopyName), damaged) << testing::PrintToString(log.Texts());
    EXPECT_EQ(services.ReadDataFile(), freshRecordText);
}

// When the damaged record cannot be moved aside (a folder the game may read but not change), it is the
// player's only copy: no save may write the defaults over it, even once the folder can be written again.
TEST(PlayerDataStore, ADamagedRecordThatCannotBeMovedAsideIsNeverSavedOver) {
    const std::string damaged = R"({"currency":{"Coins":5)";
    engine::LogCapture log;
    ServiceWorld services;
    services.WriteDataFile(damaged);
    DataStorage* storage = nullptr;
    {
        const UnchangeableFolder unchangeable(services.Folder());
        if (!unchangeable.Holds()) GTEST_SKIP() << "no way to make a folder unchangeable here";
        storage = &BootStorage(services);
    }
    EXPECT_TRUE(log.Contains("is damaged")) << testing::PrintToString(log.Texts());
    EXPECT_TRUE(log.Contains("could not be moved aside"));
    EXPECT_EQ(PlayerDataToText(storage->PlayerData), freshRecordText);

    storage->PlayerData.isSound = false;
    storage->SaveData();

    EXPECT_EQ(services.ReadDataFile(), damaged);
    EXPECT_EQ(FileNames(services.Folder()), std::set<std::string>{"PlayerData.json"});
    EXPECT_TRUE(log.Contains("[Data Storage] Not saved: " + services.DataFile().string()));
    EXPECT_FALSE(log.Contains("[Data Storage] Saved"));
}

// Every file a save writes must read back: a record that would pass the read limit (only a long text read
// from a file makes one) is not written, and the file keeps the record saved last.
TEST(PlayerDataStore, ARecordLargerThanAStartReadsIsNotSaved) {
    const std::string name(engine::LargestReadFile - 100, 'n');
    const std::string file = R"({"playerName":")" + name + R"("})";
    engine::LogCapture log;
    ServiceWorld services;
    services.WriteDataFile(file);
    DataStorage& storage = BootStorage(services);
    ASSERT_EQ(storage.PlayerData.playerName, name);

    storage.SaveData();

    EXPECT_EQ(services.ReadDataFile(), file);
    EXPECT_TRUE(log.Contains("more than the 8388608 a start reads")) << testing::PrintToString(log.Texts());
    EXPECT_FALSE(log.Contains("[Data Storage] Saved"));
}

TEST(PlayerDataStore, AFailedSaveIsLoggedAndLeavesWhatWasThere) {
    engine::LogCapture log;
    ServiceWorld services;
    // Booted before the folder is put in the way, so the load meets only a missing file and the
    // save is the first step to fail.
    DataStorage& storage = BootStorage(services);
    // Something the rename cannot replace now stands where the file goes.
    std::filesystem::create_directory(services.DataFile());
    WriteBytes(services.DataFile() / "inside", "kept");

    storage.PlayerData.isSound = false;
    storage.SaveData();

    EXPECT_TRUE(log.Contains("[Data Storage] Not saved: "));
    EXPECT_FALSE(log.Contains("[Data Storage] Saved"));
    EXPECT_EQ(ReadBytes(services.DataFile() / "inside"), "kept");
    // The one entry left is the folder itself, so the failed save has also cleared away its temp
    // file.
    EXPECT_EQ(FileNames(services.Folder()), std::set<std::string>{"PlayerData.json"});
}

TEST(PlayerDataStore, TheDataFolderIsCreatedOnTheFirstSave) {
    ServiceWorld services;
    const std::filesystem::path nested = services.Folder() / "not" / "yet";
    // Registered after services has been set up, this folder is the one the storage uses, as the
    // save below shows. The registration is held in a variable for the rest of the test.
    engine::DataFolder folder(nested);
    const engine::SystemRegistration lentFolder = services.world.Register(folder);
    DataStorage& storage = BootStorage(services);
    EXPECT_FALSE(std::filesystem::exists(nested));

    storage.SaveData();
    EXPECT_EQ(ReadBytes(nested / "PlayerData.json"), freshRecordText);
}
