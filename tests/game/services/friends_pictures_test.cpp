/*
 * Takes the list of friends' pictures through keeping, marking, removing and reading back, with a
 * temporary folder standing for the player's storage. Where a file is involved, a new list object
 * on the same path plays the part of the next start of the game. The other tests use a list
 * without a path, or hand text straight to the parser, and so look at the rules for length and
 * entries alone.
 */
#include "engine/base/log.h"
#include "engine/services/temp_folder.h"
#include "game/services/friends_pictures.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Closed pictures of one move there and one back, told apart by the length of the run.
SharedDictation Picture(int run, std::string name = "Cat") {
    // Runs up to 9 are written as digits and 10 as 'A'. Picture(3) is 22003337: the start 2200,
    // then 3 3 for the way there, 3 again for the way back, and the closing 7.
    const char digit = static_cast<char>(run < 10 ? '0' + run : 'A' + run - 10);
    return {std::string("2200") + digit + '3' + digit + '7', std::move(name), "Ann"};
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name after the prefix differs from copy to copy, so copies are counted by prefix and not
// looked up by name.
size_t DamagedCopies(const std::filesystem::path& folder) {
    size_t copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("FromFriends.json.damaged-")) ++copies;
    return copies;
}

TEST(FriendsPictures, KeepsPicturesAndTheirMarksAcrossStarts) {
    TempFolder folder;
    const auto file = folder.Path() / FriendsPictures::FileName;
    FriendsPictures first(file);
    first.Load();
    const std::string cat = first.Keep(Picture(1));
    const std::string dog = first.Keep(Picture(2, "Dog"));
    first.SetState(cat, 3);
    // The same picture again keeps its place and its marks.
    EXPECT_EQ(first.Keep(Picture(1)), cat);

    // The first list is still alive here, so what this one reads was written by Keep and SetState
    // themselves and not by a destructor.
    FriendsPictures again(file);
    again.Load();
    ASSERT_EQ(again.Pictures().size(), 2U);
    // The newest picture comes first. Keeping the cat a second time did not move it ahead of the
    // dog.
    EXPECT_EQ(again.Pictures()[0].Code, dog);
    EXPECT_EQ(again.Pictures()[1].Dictation, Picture(1));
    EXPECT_EQ(again.Find(cat)->State, 3);
    again.Remove(cat);
    again.ClearStates();

    FriendsPictures third(file);
    third.Load();
    ASSERT_EQ(third.Pictures().size(), 1U);
    EXPECT_EQ(third.Pictures()[0].Code, dog);
}

TEST(FriendsPictures, TheOldestLeavesWhenTheListIsFull) {
    FriendsPictures list;
    std::vector<std::string> codes;
    // The loop keeps one picture more than fits. Runs repeat after ten pictures, so the number in
    // the name is what keeps the codes apart.
    for (int k = 0; k <= static_cast<int>(FriendsPictures::MostPictures); ++k)
        codes.push_back(list.Keep(Picture(1 + k % 10, fmt::format("Picture {}", k))));
    ASSERT_EQ(list.Pictures().size(), FriendsPictures::MostPictures);
    EXPECT_EQ(list.Pictures().front().Code, codes.back());
    EXPECT_EQ(list.Find(codes.front()), nullptr);
    EXPECT_NE(list.Find(codes[1]), nullptr);
}

TEST(FriendsPictures, AnEntryThatIsNotAWholeCodeWithAStateIsLeftOut) {
    FriendsPictures list;
    const std::string code = list.Keep(Picture(4));
    const std::string other = list.Keep(Picture(5));
    std::string mistyped = code;
    mistyped[3] = mistyped[3] == 'A' ? 'B' : 'A';
    // Entries are counted from one in the log. Entry 1 is good; 2 and 3 have states out of range,
    // 4 has a number for a code, 5 is mistyped, 6 is no object, and 7 and 8 repeat the first code,
    // whose state 2 must stand. The unknown key at the end does no harm.
    const std::string text = fmt::format(
        R"({{"pictures":[{{"code":"{0}","state":2}},{{"code":"{1}","state":4}},{{"code":"{1}","state":-1}},)"
        R"({{"code":7,"state":1}},{{"code":"{2}","state":1}},"{0}",{{"code":"{0}","state":1}},)"
        R"({{"code":"{3}","state":1}}],"later":true}})",
        code, other, mistyped, code);
    engine::LogCapture log;
    const auto pictures = FriendsPictures::Parse(text);
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0].Code, code);
    EXPECT_EQ(pictures[0].State, 2);
    EXPECT_TRUE(log.Contains("entry 2 of the file is not a picture of its own"));
    EXPECT_TRUE(log.Contains("entry 8 of the file is not a picture of its own"));
}

TEST(FriendsPictures, ADamagedFileIsKeptAsACopyAndTheListStartsEmpty) {
    for (const std::string& damaged :
         {std::string("{\"pictures\":[{\"code\""), std::string("[]"), std::string("{\"pictures\":{}}"),
          "{\"pictures\":" + std::string(1000, '[') + std::string(1000, ']') + "}"}) {
        TempFolder folder;
        const auto file = folder.Path() / FriendsPictures::FileName;
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Load reads it.
        std::ofstream(file) << damaged;
        engine::LogCapture log;
        FriendsPictures list(file);
        list.Load();
        EXPECT_TRUE(list.Pictures().empty()) << damaged.substr(0, 30);
        EXPECT_EQ(DamagedCopies(folder.Path()), 1U) << damaged.substr(0, 30);
        // The next picture is kept in a whole new file.
        const std::string code = list.Keep(Picture(3));
        EXPECT_EQ(Contents(file), fmt::format(R"({{"pictures":[{{"code":"{}","state":0}}]}})", code));
    }
}

} // namespace
