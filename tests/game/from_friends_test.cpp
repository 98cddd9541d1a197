/*
 * Follows a dictation that travels as a share code: a good code opens on the board, a mistyped one
 * is refused with its position, and a catalogue entry is encoded and read back. The fixture
 * encodes one picture up front, and the tests hand it to the sharing section, then read the board,
 * the stored states and the friends' pictures.
 */
#include "game/content/share_code.h"
#include "game/sections/dictations.h"
#include "game/sections/sharing.h"
#include "play_test.h"

#include <string>

namespace {

using Sharing = GameManager::GameUI::Sharing;

constexpr const char* square = "220441434547";

class FromFriends : public PlayTest {
  protected:
    void Launch() { LaunchWith({square, square}); }
    Sharing& Share() { return UI().Get<Sharing>(); }

    const std::string boat = *EncodeShareCode({"42202324B345272117352731672627282122", "Boat", "Mia"});
};

TEST_F(FromFriends, AFriendsCodeOpensItsBoardAndItsMarkOutlivesARestart) {
    Launch();
    // The returned value is an error, so an empty one means success. A whole link is taken here
    // and the bare code further down.
    EXPECT_FALSE(Share().OpenCode("https://example.org/#d=" + boat));
    EXPECT_EQ(game.ActivePage(), 2);
    EXPECT_EQ(game.Label("Header/HeadLineArea/HeadLine"), "Boat");
    // The board shows the friend's moves, not an entry of the catalogue: 2 right first.
    EXPECT_EQ(game.Label(Row(0) + "/A/Text"), "2");
    EXPECT_EQ(game.Label(Row(0) + "/C/Text"), "11");
    ReportPicture(true);
    EXPECT_EQ(game.ActivePage(), 0);
    // Both catalogue entries stay at 0: a friend's finished picture is marked in the friends'
    // list, not in this string.
    EXPECT_EQ(game.Prefs().GetString("State"), "00");

    game.Launch();
    ASSERT_EQ(Share().Friends().Pictures().size(), 1U);
    EXPECT_EQ(Share().Friends().Pictures()[0].Code, boat);
    EXPECT_EQ(Share().Friends().Pictures()[0].State, 1);
    // Played again in the puzzle, the mark grows by the puzzle's bit.
    Share().OpenFriend(boat, false);
    // The start panel slides in from above.
    game.StepFrames(30);
    StartPuzzle();
    PlayPuzzleToTheEnd();
    ReportPicture(true);
    EXPECT_EQ(Share().Friends().Find(boat)->State, 3);
}

TEST_F(FromFriends, AMistypedCodeOpensNothingAndSaysWhere) {
    Launch();
    std::string mistyped = boat;
    // A 7 becomes 8 and anything else becomes 7, so the character really changes. Index 9 is the
    // tenth character, hence the 10 in the expected error.
    mistyped[9] = mistyped[9] == '7' ? '8' : '7';
    const auto error = Share().OpenCode(mistyped);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, (ShareCodeError{ShareCodeError::Kind::Mistyped, 10}));
    EXPECT_EQ(game.ActivePage(), 0);
    EXPECT_TRUE(Share().Friends().Pictures().empty());
}

TEST_F(FromFriends, ACataloguePictureIsSharedWithItsNameAndAuthor) {
    Launch();
    OpenBoard(1);
    const auto read = DecodeShareCode(Share().ActiveCode());
    ASSERT_TRUE(std::holds_alternative<SharedDictation>(read));
    const auto& shared = std::get<SharedDictation>(read);
    EXPECT_EQ(shared.Instructions, square);
    EXPECT_EQ(shared.Name, UI().Get<GameManager::GameUI::Dictations>().GetName(1));
    EXPECT_EQ(shared.Author, "Author 1");
    EXPECT_EQ(Share().LinkOf("ABC"), "ABC");
}

} // namespace
