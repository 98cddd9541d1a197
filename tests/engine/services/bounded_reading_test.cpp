/*
 * Checks that reading stays bounded: files by kind and size, JSON by nesting depth, logged values
 * by length. The preference store tests show what happens when a store is constructed: a file
 * nested too deep is set aside as a copy and the store starts empty, and stale temp files are
 * removed. Several inputs sit exactly at a limit and one step past it, so an off-by-one in either
 * direction shows.
 */
#include "engine/base/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/file_contents.h"
#include "engine/services/file_preference_store.h"
#include "engine/services/json_text.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Nested(2) gives "[[]]": the depth is the number of arrays inside one another, and the text is
// valid JSON for any depth from 1 up.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Things in a file's place that must never be read: each refused at once, none blocks or fills memory.
TEST(WholeFile, OnlyRegularFilesUpToTheLimitAreRead) {
    TempFolder folder;
    const auto path = folder.Path() / "data";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Case> refused{
        {"a FIFO nobody writes to", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        {"a file one byte over the limit",
         [&] {
             WriteBytes(path, "x");
             // Growing the file fills it with zero bytes to 1001, one more than the limit of 1000
             // passed below.
             std::filesystem::resize_file(path, 1001);
         }},
    };
    for (const Case& c : refused) {
        // The cases share one path, so the previous thing must go first. remove_all deletes a link
        // itself, not its target, and accepts a path where nothing exists.
        std::filesystem::remove_all(path);
        c.make();
        EXPECT_THROW(engine::ReadWholeFile(path, 1000), std::system_error) << c.name;
    }
    std::filesystem::remove_all(path);
    WriteBytes(path, std::string(1000, 'x'));
    EXPECT_EQ(engine::ReadWholeFile(path, 1000), std::string(1000, 'x'));
    // A missing file is no error: it gives nullopt, which keeps it apart from a refused one, which
    // throws.
    EXPECT_EQ(engine::ReadWholeFile(folder.Path() / "absent"), std::nullopt);
}

TEST(JsonText, NestingBeyondTheLimitIsRefusedBeforeItIsBuilt) {
    // Exactly at the limit the text is accepted. It has no spaces, so the compact dump must give
    // back the same characters.
    EXPECT_EQ(engine::ReadJson(Nested(engine::DeepestJson)).dump(), Nested(engine::DeepestJson));
    EXPECT_EQ(engine::ReadJson(R"({"a":{"b":[1,{"c":2}]}})")["a"]["b"][1]["c"], 2);
    // Too deep, cut short and empty texts all end in the same JsonReadError. Only 20 characters go
    // into a failure message, as some texts exceed 200000.
    for (const std::string& text : {Nested(engine::DeepestJson + 1), Nested(100000),
                                    "{\"a\":" + Nested(100000) + "}", std::string("{\"a\":"), std::string()})
        EXPECT_THROW(engine::ReadJson(text), engine::JsonReadError) << text.substr(0, 20);
}

TEST(JsonText, OnlyBracketsOutsideStringsCountTowardsTheDepth) {
    // A scanner that counted these would see 100 levels and refuse the text, though inside a
    // string they are plain characters.
    const std::string brackets(100, '[');
    // Each string is full of brackets, opened by an escaped quote, or closed after an escaped backslash.
    for (const std::string& text : {R"({"a":")" + brackets + R"("})", R"(["\")" + brackets + R"("])",
                                    R"(["\\",")" + brackets + R"("])"})
        EXPECT_NO_THROW(engine::ReadJson(text)) << text;
    // After a string that ends in an escaped backslash the brackets are real again.
    EXPECT_THROW(engine::ReadJson(R"(["\\",)" + Nested(engine::DeepestJson) + "]"), engine::JsonReadError);
    // Arrays and objects count together: with a limit of 64 this is 32 arrays, one object and 31
    // arrays, 64 levels in all. One more bracket around it makes 65.
    const std::string mixed = std::string(engine::DeepestJson / 2, '[') + R"({"a":)" +
                              std::string(engine::DeepestJson / 2 - 1, '[') +
                              std::string(engine::DeepestJson / 2 - 1, ']') + "}" +
                              std::string(engine::DeepestJson / 2, ']');
    EXPECT_NO_THROW(engine::ReadJson(mixed));
    EXPECT_THROW(engine::ReadJson("[" + mixed + "]"), engine::JsonReadError);
}

// The depth never passes three here, so closing brackets must lower the count; a scanner that only
// added up openings would refuse the text. The first {} and 399999 more make 400000.
TEST(JsonText, AWideArrayOfObjectsReadsWhole) {
    std::string text = R"({"x":[{})";
    for (int object = 1; object < 400000; ++object) text += ",{}";
    EXPECT_EQ(engine::ReadJson(text + "]}")["x"].size(), 400000u);
}

TEST(LogClipping, LongValuesAreCutAtACharacterBoundaryAndSayHowMuchIsLeftOut) {
    EXPECT_EQ(engine::ClippedForLog("short", 10), "short");
    EXPECT_EQ(engine::ClippedForLog("0123456789abc", 10), "0123456789... (3 more bytes)");
    // "й" is two bytes; a cut inside it backs off to before it.
    EXPECT_EQ(engine::ClippedForLog("abcdefghiй", 10), "abcdefghi... (2 more bytes)");
}

TEST(FilePreferenceStore, ADeeplyNestedFileIsKeptAsACopyAndTheStoreStartsEmpty) {
    TempFolder folder;
    const auto file = folder.Path() / "preferences.json";
    const std::string bytes = "{\"State\":" + Nested(100000) + "}";
    WriteBytes(file, bytes);
    // The capture must exist before the store, whose constructor reads the file and logs the
    // refusal.
    engine::LogCapture log;
    engine::FilePreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("State"));
    EXPECT_TRUE(log.Contains("nested deeper than 64 levels"));
    // A change made after the refused load must neither alter the copy nor lead to a second one.
    store.SetInt("Color", 3);
    size_t copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("preferences.json.damaged-")) {
            ++copies;
            EXPECT_EQ(ReadBytes(entry.path()), bytes);
        }
    EXPECT_EQ(copies, 1u);
}

TEST(FilePreferenceStore, TempFilesLeftByAnInterruptedSaveAreRemovedAtStart) {
    TempFolder folder;
    const auto file = folder.Path() / "preferences.json";
    WriteBytes(file, R"({"Color": 4})");
    WriteBytes(folder.Path() / ".preferences.json.tmp-Ab12Cd", R"({"Color": )");
    // This name begins like a temp file's but goes on after the random part, so it belongs to
    // someone else and must stay.
    WriteBytes(folder.Path() / ".preferences.json.tmp-Ab12Cd-mine", "kept");
    const int failedBefore = engine::FailedWriteCount();

    engine::FilePreferenceStore store(file);

    EXPECT_EQ(store.GetInt("Color"), 4);
    EXPECT_EQ(FileNames(folder.Path()),
              (std::set<std::string>{"preferences.json", ".preferences.json.tmp-Ab12Cd-mine"}));
    // Clearing up after an interrupted save is not itself counted as a failed write.
    EXPECT_EQ(engine::FailedWriteCount(), failedBefore);
}

TEST(AtomicFile, EveryFailedWriteIsCounted) {
    TempFolder folder;
    const int failedBefore = engine::FailedWriteCount();
    EXPECT_THROW(engine::WriteFileAtomically(folder.Path() / "missing" / "data.txt", "x"), std::system_error);
    engine::WriteFileAtomically(folder.Path() / "data.txt", "x");
    EXPECT_EQ(engine::FailedWriteCount(), failedBefore + 1);
}

} // namespace

// Another copy of the game saving at the same moment keeps its temp file; a writer that died does not.
TEST(FilePreferenceStore, OnlyTempFilesOfWritersThatAreGoneAreRemoved) {
    // The child supplies a process id that is no longer in use. It leaves by _exit, so no test
    // code or exit handlers run in it, and waitpid then reaps it; until that, the id would still
    // belong to a zombie.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    TempFolder folder;
    const auto file = folder.Path() / "preferences.json";
    WriteBytes(file, R"({"Color": 4})");
    // The parent of the test process stands in for another running copy, since it is alive and has
    // a different id from this process.
    const std::string running = ".preferences.json.tmp-" + std::to_string(::getppid()) + "-Ab12Cd";
    const std::string dead = ".preferences.json.tmp-" + std::to_string(child) + "-Ab12Cd";
    WriteBytes(folder.Path() / running, "{");
    WriteBytes(folder.Path() / dead, "{");

    engine::FilePreferenceStore store(file);

    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"preferences.json", running}));
}
