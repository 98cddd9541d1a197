/*
 * Follows a share code on its ways into and out of the game: typed, pasted, opened as a link from
 * outside, listed among friends' pictures, and copied from the board. The fixture launches a game
 * with two entries and lends it a clipboard in memory, which the tests fill or read directly. An
 * accepted code ends on page 2 with its name in the headline, while a wrong one leaves the dialog
 * open with a message.
 */
#include "engine/services/i_clipboard.h"
#include "game/content/share_code.h"
#include "game/sections/go.h"
#include "game/sections/sharing.h"
#include "game/text_index.h"
#include "play_test.h"

#include <string>

namespace {

using Sharing = GameManager::GameUI::Sharing;

constexpr std::string_view openCard = "OpenCodeDialog/Panel/Image";
constexpr std::string_view shareCard = "ShareDialog/Panel/Image";
// The fixture's English text for a code with a mistyped character.
const std::string mistypedMessage = "en " + std::to_string(ShareText::First + 8);

class MemoryClipboard final : public engine::IClipboard {
  public:
    void SetText(std::string_view value) override { text = value; }
    std::string GetText() const override { return text; }
    std::string text;
};

class SharingDialogs : public PlayTest {
  protected:
    void Launch() {
        LaunchWith({"220441434547", "220441434547"});
        // The game works on the fixture's own clipboard object, so text set in a test is what
        // Paste finds, and a copied link can be read back from the member.
        clipboardRegistration = game.World().Register<engine::IClipboard>(clipboard);
    }
    std::string In(std::string_view card, std::string_view path) { return fmt::format("{}/{}", card, path); }
    // Starts from the start page, where the button is. The field is tapped before typing so that
    // the keys go to it.
    void TypeCode(std::string_view text) {
        game.Tap("Page_0/OpenCode");
        game.Tap(In(openCard, "Input"));
        game.Type(text);
        game.Tap(In(openCard, "Open"));
    }

    // The result is taken without a check, so the drawing, name and author here must be ones that
    // can be encoded.
    const std::string boat = *EncodeShareCode({"42202324B345272117352731672627282122", "Boat", "Mia"});
    MemoryClipboard clipboard;
    // Declared after the clipboard and therefore destroyed before it, so the registration does not
    // outlive the object it refers to.
    engine::SystemRegistration clipboardRegistration;
};

TEST_F(SharingDialogs, ATypedCodeOpensItsBoardAndAMistypedOneSaysWhichCharacter) {
    Launch();
    std::string mistyped = boat;
    // Picks a letter that differs from the one in place, whatever that is. Index 4 is the fifth
    // character, which is the 5 in the problem asked for below.
    mistyped[4] = mistyped[4] == 'A' ? 'B' : 'A';
    TypeCode(GroupedForReading(mistyped));
    EXPECT_EQ(game.ActivePage(), 0);
    EXPECT_TRUE(game.IsShown("OpenCodeDialog"));
    // The table's text for a wrong character, its place put in (the fixture's text has no place to fill).
    EXPECT_EQ(game.Label(In(openCard, "Message")), mistypedMessage);
    EXPECT_EQ(UI().Get<Sharing>().Problem({ShareCodeError::Kind::Mistyped, 5}), mistypedMessage);

    game.Tap(In(openCard, "Input"));
    // The field still holds the wrong code in its grouped form, so the separators need a key press
    // as well. Counting the bare code would leave some characters behind.
    for (size_t k = 0; k < GroupedForReading(mistyped).size(); ++k) game.PressKey(engine::Key::Backspace);
    game.Type(boat);
    game.Tap(In(openCard, "Open"));
    EXPECT_FALSE(game.IsShown("OpenCodeDialog"));
    EXPECT_EQ(game.ActivePage(), 2);
    EXPECT_EQ(game.Label("Header/HeadLineArea/HeadLine"), "Boat");
}

TEST_F(SharingDialogs, APastedLinkOpensItsBoardAndTheBackKeyClosesTheDialog) {
    Launch();
    game.Tap("Page_0/OpenCode");
    game.PressBack();
    EXPECT_FALSE(game.IsShown("OpenCodeDialog"));
    EXPECT_EQ(game.ActivePage(), 0);

    // The code is what follows #d= in the link; the whole address is pasted, and the dialog has to
    // find the code in it.
    clipboard.text = "https://example.org/play/#d=" + boat;
    game.Tap("Page_0/OpenCode");
    game.Tap(In(openCard, "Paste"));
    game.Tap(In(openCard, "Open"));
    EXPECT_EQ(game.ActivePage(), 2);
    ASSERT_EQ(UI().Get<Sharing>().Friends().Pictures().size(), 1U);
}

TEST_F(SharingDialogs, TheBoardSharesItsCodeAndCopiesTheLink) {
    game.Settings().WebAppAddress = "https://play.example.org/";
    Launch();
    OpenBoard(1);
    game.Tap(In(CheckArea, "Share"));
    ASSERT_TRUE(game.IsShown("ShareDialog"));
    const std::string code = UI().Get<Sharing>().ActiveCode();
    // The card shows the code in groups for reading aloud or typing, while the link below carries
    // it without the separators.
    EXPECT_EQ(game.Label(In(shareCard, "Code")), GroupedForReading(code));
    game.Tap(In(shareCard, "Copy"));
    EXPECT_EQ(clipboard.text, "https://play.example.org/#d=" + code);
    // The note that the link was copied takes the place of the hint, so the two are not shown
    // together.
    EXPECT_TRUE(game.IsShown(In(shareCard, "Copied")));
    EXPECT_FALSE(game.IsShown(In(shareCard, "Hint")));
    game.Tap(In(shareCard, "Close"));
    EXPECT_FALSE(game.IsShown("ShareDialog"));
    EXPECT_EQ(game.ActivePage(), 2);
}

} // namespace

namespace {

constexpr std::string_view friendsCard = "FriendsDialog/Panel/Image";
// The rows are children named by their place from 0, so a path such as 1/Text means the second row
// as currently listed.
constexpr std::string_view friendRows = "FriendsDialog/Panel/Image/Scroll/Viewport/Content";

TEST_F(SharingDialogs, TheListOfFriendsPicturesOpensMarksAndRemovesThemAcrossStarts) {
    Launch();
    game.Tap("Page_0/OpenCode");
    game.Tap(In(openCard, "Friends"));
    EXPECT_TRUE(game.IsShown(In(friendsCard, "Empty")));
    game.Tap(In(friendsCard, "Close"));

    const std::string kite = *EncodeShareCode({"22001317", "Kite", "Leo"});
    TypeCode(kite);
    ReportPicture(true);
    // The boat is opened after the kite and left by the back key without a report, so it is the
    // newest and has no mark.
    TypeCode(boat);
    game.PressBack();
    // A new launch of the same game, so the rows below must come from what was stored.
    game.Launch();
    game.Tap("Page_0/OpenCode");
    game.Tap(In(openCard, "Friends"));
    EXPECT_FALSE(game.IsShown(In(friendsCard, "Empty")));
    // The newest first; the kite's board mark kept by its code.
    EXPECT_EQ(game.Label(In(friendRows, "0/Text")), "Boat");
    EXPECT_EQ(game.Label(In(friendRows, "1/Text")), "Kite");
    EXPECT_EQ(game.Label(In(friendRows, "1/Author")), "Leo");
    EXPECT_EQ(game.Sprite(In(friendRows, "1/B_S")), UI().Get<GameManager::GameUI::GO>().Sprites.roundChecked);
    EXPECT_EQ(game.Sprite(In(friendRows, "0/B_S")), UI().Get<GameManager::GameUI::GO>().Sprites.round);

    // Removing the first row moves the kite up to place 0 and leaves no row at place 1.
    game.Tap(In(friendRows, "0/Remove"));
    EXPECT_EQ(game.Label(In(friendRows, "0/Text")), "Kite");
    EXPECT_EQ(game.Find(In(friendRows, "1")), nullptr);
    game.Tap(In(friendRows, "0/B_D"));
    EXPECT_FALSE(game.IsShown("FriendsDialog"));
    EXPECT_EQ(game.ActivePage(), 2);
    EXPECT_EQ(game.Label("Header/HeadLineArea/HeadLine"), "Kite");
    // Opening a picture from the list does not add it a second time.
    ASSERT_EQ(UI().Get<Sharing>().Friends().Pictures().size(), 1U);
}

} // namespace

namespace {

TEST_F(SharingDialogs, ALinkFromOutsideOpensItsBoardOrTheDialogWithWhatIsWrong) {
    Launch();
    std::string mistyped = boat;
    mistyped[2] = mistyped[2] == 'A' ? 'B' : 'A';
    game.Game().OpenLink("https://example.org/#d=" + mistyped);
    // The link is followed by one frame, in which the game can act on it.
    game.Step();
    EXPECT_EQ(game.ActivePage(), 0);
    ASSERT_TRUE(game.IsShown("OpenCodeDialog"));
    // The field keeps the whole link as it came, so the player can correct it where it stands.
    EXPECT_EQ(game.Label(In(openCard, "Input")), "https://example.org/#d=" + mistyped);
    EXPECT_EQ(game.Label(In(openCard, "Message")), mistypedMessage);

    // The dialog with the earlier message is still open here; a good link must get past it to the
    // board.
    game.Game().OpenLink("https://example.org/#d=" + boat);
    game.Step();
    EXPECT_EQ(game.ActivePage(), 2);
    EXPECT_EQ(game.Label("Header/HeadLineArea/HeadLine"), "Boat");
}

} // namespace
