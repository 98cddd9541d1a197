/*
 * Checks preference stores by what a caller can observe: values read back, bytes on disk, names
 * left in the folder and lines logged. One parameterized suite runs the same cases on the memory
 * store and the file store through IPreferenceStore. A second fixture drives the file store alone,
 * often opening another store on the same path to prove that a change reached the disk and not
 * just memory. Both fixtures own a fresh TempFolder, so no case sees files from another.
 */
#include "engine/base/log.h"
#include "engine/services/file_contents.h"
#include "engine/services/file_preference_store.h"
#include "engine/services/memory_preference_store.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"

#include <climits>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>

using engine::FilePreferenceStore;
using engine::IPreferenceStore;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Each kind is a factory rather than a ready store, so every case starts with an empty one. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct StoreKind {
    std::string name;
    // Takes the file's path for every kind; the memory store's factory ignores it.
    std::function<std::unique_ptr<IPreferenceStore>(const std::filesystem::path&)> make;
};

// The file store and its double must read and write alike, so the same cases run on both.
class PreferenceStoreSemantics : public ::testing::TestWithParam<StoreKind> {
  protected:
    TempFolder folder;
    // Must stay below folder: its initializer uses folder.Path(), and members are destroyed in
    // reverse, so the store goes before its folder is removed.
    std::unique_ptr<IPreferenceStore> store = GetParam().make(folder.Path() / "preferences.json");
};

TEST_P(PreferenceStoreSemantics, AbsentKeysReadTheirFallback) {
    // Without a second argument the fallback is 0 for a number and the empty string for text.
    EXPECT_EQ(store->GetInt("Missing"), 0);
    EXPECT_EQ(store->GetInt("Missing", 7), 7);
    EXPECT_EQ(store->GetString("Missing"), "");
    EXPECT_EQ(store->GetString("Missing", "none"), "none");
    EXPECT_FALSE(store->HasKey("Missing"));
}

TEST_P(PreferenceStoreSemantics, ValuesReadBackByKind) {
    store->SetInt("Score", -42);
    // A carriage return, a newline and a two-byte UTF-8 letter must come back byte for byte, with
    // no line-end conversion.
    store->SetString("State", "10\r\n\xd0\x81");
    // The fallback differs from the stored -42, so a lost value cannot pass as a found one.
    EXPECT_EQ(store->GetInt("Score", 5), -42);
    EXPECT_EQ(store->GetString("State"), "10\r\n\xd0\x81");
    EXPECT_TRUE(store->HasKey("Score"));
    EXPECT_TRUE(store->HasKey("State"));
}

// Text that looks like a number is still text: "12" read as an int gives the fallback 9, not 12.
TEST_P(PreferenceStoreSemantics, AKeyReadAsTheOtherKindGivesTheFallback) {
    store->SetString("State", "12");
    store->SetInt("Level", 3);
    EXPECT_EQ(store->GetInt("State", 9), 9);
    EXPECT_EQ(store->GetString("Level", "none"), "none");
}

// A key holds one value of one kind. Setting the int drops the text, so reading the text gives
// "gone" rather than the older "text".
TEST_P(PreferenceStoreSemantics, SettingTheOtherKindReplacesTheValue) {
    store->SetString("Key", "text");
    store->SetInt("Key", 2);
    EXPECT_EQ(store->GetInt("Key"), 2);
    EXPECT_EQ(store->GetString("Key", "gone"), "gone");
}

TEST_P(PreferenceStoreSemantics, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
    store->SetInt("A", 1);
    store->SetString("B", "2");
    store->DeleteKey("A");
    // Deleting a key that was never set must neither fail nor disturb "B".
    store->DeleteKey("NeverSet");
    EXPECT_FALSE(store->HasKey("A"));
    EXPECT_EQ(store->GetInt("A"), 0);
    EXPECT_EQ(store->GetString("B"), "2");

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("B"));
}

INSTANTIATE_TEST_SUITE_P(
    BothStores, PreferenceStoreSemantics,
    ::testing::Values(
        StoreKind{"Memory", [](const auto&) { return std::make_unique<engine::MemoryPreferenceStore>(); }},
        StoreKind{"File", [](const auto& file) { return std::make_unique<FilePreferenceStore>(file); }}),
    [](const auto& info) { return info.param.name; });

// Makes no store itself, because many cases must lay a file, a link or a missing folder at the
// path before a store first reads it.
class FilePreferenceStoreTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "preferences.json";

    // Directory order is unspecified, so callers rely on the number of copies or on a set of their
    // contents, not on their order.
    std::vector<std::filesystem::path> DamagedCopies() const {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("preferences.json.damaged-"))
                copies.push_back(entry.path());
        return copies;
    }
};

TEST_F(FilePreferenceStoreTest, EveryChangeIsOnDiskWithoutASave) {
    {
        FilePreferenceStore store(file);
        store.SetInt("Lowest", INT_MIN);
        store.SetInt("Highest", INT_MAX);
        store.SetString("Name", "\"Ёлка\"\n");
        // An empty text is a value, not an absence: the key must still exist after the reload.
        store.SetString("Empty", "");
        store.SetInt("Dropped", 1);
        store.DeleteKey("Dropped");
    }
    FilePreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(reloaded.GetInt("Highest"), INT_MAX);
    EXPECT_EQ(reloaded.GetString("Name"), "\"Ёлка\"\n");
    EXPECT_TRUE(reloaded.HasKey("Empty"));
    EXPECT_FALSE(reloaded.HasKey("Dropped"));

    reloaded.DeleteAll();
    // Read while reloaded is still alive, so DeleteAll itself must have written the file, not the
    // store's destructor.
    EXPECT_FALSE(FilePreferenceStore(file).HasKey("Name"));
}

TEST_F(FilePreferenceStoreTest, TheFileIsOneJsonObjectAndNoTempFileStays) {
    FilePreferenceStore store(file);
    store.SetInt("Sound", 1);
    store.SetString("State", "0120");

    EXPECT_EQ(ReadBytes(file), R"({"Sound":1,"State":"0120"})") << "compact, without a byte of whitespace";
    // Comparing all names in the folder also catches a temporary file that a save left behind.
    EXPECT_EQ(FileNames(folder.Path()), std::set<std::string>{"preferences.json"});
}

// Every file a save writes must read back at the next start: a change that would pass the budget is not
// saved, the file keeps what was saved last, and the game goes on with the change in memory until it closes.
TEST_F(FilePreferenceStoreTest, ASaveThatWouldPassTheBudgetKeepsTheFileSavedLast) {
    FilePreferenceStore store(file);
    store.SetString("State", "0120");
    const std::string saved = ReadBytes(file);
    LogCapture log;

    // As large as a start reads at most, and so past it once written as a file.
    const std::string huge(engine::LargestReadFile, 'x');
    store.SetString("Name", huge);
    // A small change made while the preferences are too large is not saved either, and adds no
    // second error line.
    store.SetInt("Color", 3);

    EXPECT_EQ(ReadBytes(file), saved);
    EXPECT_EQ(store.GetString("Name"), huge);
    EXPECT_EQ(store.GetInt("Color"), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line while the preferences stay too large";
    EXPECT_TRUE(log.Contains(
        fmt::format("more than the {} a preference file may hold", FilePreferenceStore::LargestFile)))
        << testing::PrintToString(log.Texts());
    EXPECT_TRUE(log.Contains("changes from now on last only until the game closes"));
    EXPECT_EQ(FilePreferenceStore(file).GetString("State"), "0120");

    // The rest of the compact object, {"Color":3,"Name":"","State":"0120"}, takes 36 bytes, so it
    // fits in the 100 left free. Color was never saved before, so finding it proves that this save
    // wrote the whole set.
    store.SetString("Name", std::string(FilePreferenceStore::LargestFile - 100, 'y'));
    FilePreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Color"), 3) << "saved again once the preferences fit";
    EXPECT_EQ(reloaded.GetString("Name").size(), FilePreferenceStore::LargestFile - 100);
}

TEST_F(FilePreferenceStoreTest, SettingTheSameValueAgainDoesNotRewriteTheFile) {
    FilePreferenceStore store(file);
    store.SetInt("Sound", 1);
    // With the file gone, any write would create it again, which makes a needless save visible.
    std::filesystem::remove(file);

    store.SetInt("Sound", 1);

    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FilePreferenceStoreTest, DamagedFileIsCopiedAsideLoggedAndReplacedByAValidOne) {
    struct Case {
        std::string what;
        std::string bytes;
    };
    // A valid file is one object whose values are ints or UTF-8 texts. One bad value damages the
    // whole file: 3000000000 is refused because it passes the largest int, 2147483647, rather than
    // being cut to fit.
    const std::vector<Case> cases{
        {"not JSON", "{\"Sound\": 1,"},
        {"empty file", ""},
        {"an array", "[1, 2]"},
        {"a fraction", "{\"Sound\": 1.5}"},
        {"a boolean", "{\"Sound\": true}"},
        {"a nested object", "{\"Sound\": {\"on\": 1}}"},
        {"a number past int", "{\"Sound\": 3000000000}"},
        {"a number below int", "{\"Sound\": -3000000000}"},
        {"invalid UTF-8", "{\"Name\": \"\xff\"}"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Clears the copy of the previous case, so that exactly one is expected below.
        for (const auto& copy : DamagedCopies()) std::filesystem::remove(copy);
        WriteBytes(file, bytes);
        LogCapture log;

        FilePreferenceStore store(file);

        EXPECT_FALSE(store.HasKey("Sound"));
        EXPECT_FALSE(store.HasKey("Name"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("is damaged")) << testing::PrintToString(log.Texts());
        const auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(std::regex_match(copies[0].filename().string(),
                                     std::regex(R"(preferences\.json\.damaged-\d{8}-\d{6})")))
            << copies[0];
        EXPECT_EQ(ReadBytes(copies[0]), bytes);
        EXPECT_TRUE(log.Contains(copies[0].filename().string()));

        // Saving with nothing set still writes an empty object, so the damaged bytes do not stay
        // at the path.
        store.Save();
        EXPECT_EQ(nlohmann::json::parse(ReadBytes(file)), nlohmann::json::object());
        store.SetInt("Sound", 0);
        // Fallback 5 tells a stored 0 from a missing key.
        EXPECT_EQ(FilePreferenceStore(file).GetInt("Sound", 5), 0);
        EXPECT_EQ(ReadBytes(copies[0]), bytes);
    }
}

// The two loads run back to back, so the second copy must not take the name, and thereby the
// place, of the first.
TEST_F(FilePreferenceStoreTest, TwoDamagedLoadsKeepTwoCopies) {
    WriteBytes(file, "first damage");
    FilePreferenceStore first(file);
    WriteBytes(file, "second damage");
    FilePreferenceStore second(file);

    std::set<std::string> kept;
    for (const auto& copy : DamagedCopies()) kept.insert(ReadBytes(copy));
    EXPECT_EQ(kept, (std::set<std::string>{"first damage", "second damage"}));
}

TEST_F(FilePreferenceStoreTest, AFailedWriteIsLoggedAndRetriedWithTheNextChange) {
    // The parent folder does not exist yet, so the save has nowhere to write.
    const auto nested = folder.Path() / "not-yet" / "preferences.json";
    FilePreferenceStore store(nested);
    LogCapture log;

    store.SetInt("Sound", 1);

    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Could not save preferences")) << testing::PrintToString(log.Texts());
    EXPECT_EQ(store.GetInt("Sound"), 1);

    std::filesystem::create_directories(nested.parent_path());
    // The value equals the one in memory, which would normally skip the write; after a failed save
    // it must be written all the same.
    store.SetInt("Sound", 1);
    EXPECT_EQ(FilePreferenceStore(nested).GetInt("Sound"), 1);
}

TEST_F(FilePreferenceStoreTest, AnUnreadableFileIsLoggedAndLeftAlone) {
    // A link that leads back to itself cannot be opened; mended by hand it may read again, so it stays.
    std::filesystem::create_symlink(file.filename(), file);
    LogCapture log;

    FilePreferenceStore store(file);
    store.SetInt("Sound", 1);

    EXPECT_TRUE(log.Contains("cannot be read")) << testing::PrintToString(log.Texts());
    EXPECT_EQ(store.GetInt("Sound"), 1);
    // symlink_status looks at the link itself, where status would follow the loop and fail. A save
    // that replaced the link with a regular file would show here.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(file)));
    EXPECT_TRUE(DamagedCopies().empty());
}

} // namespace
