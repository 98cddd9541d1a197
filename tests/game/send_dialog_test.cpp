/*
 * Draws a closed picture in the editor, finishes it and checks what the send dialog posts, keeps
 * and clears. Each test begins with the same square, which brings the dialog, page 11, up over the
 * editor, page 9. A post carries one form field with the version, the picture's name, the author's
 * name and the packed moves, joined by colons. The author's name also goes into the preferences
 * and returns with the next launch.
 */
#include "engine/ui/input_field.h"
#include "game/sections/dictation_creation.h"
#include "game_screen_test.h"

#include <string>
#include <vector>

namespace {

using DictationCreation = GameManager::GameUI::DictationCreation;

constexpr const char* pictureInput = "Page_11/Panel/Image/Dictation Name/Input";
constexpr const char* authorInput = "Page_11/Panel/Image/Name/Input";
constexpr const char* sendButton = "Page_11/Panel/Image/Yes";
constexpr const char* backButton = "Page_11/Panel/Image/No";

class SendDialogTest : public GameScreenTest {
  protected:
    void SetUp() override { LaunchAgainIn("01"); }

    // A square of four cells, drawn and finished: the send dialog is open.
    void DrawASquareAndFinish() {
        game.Tap("Page_0/Create");
        game.Tap("Page_9/Pad/UndoDone");
        // Four steps each in directions 1, 3, 5 and 7 bring the line back to its start; packed,
        // the sixteen moves read 41434547.
        for (char side : std::string("1111333355557777")) game.Tap(std::string("Page_9/Pad/Side ") + side);
        game.Tap("Page_9/Finish/DoneButton");
        ASSERT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));
    }

    // The tap comes first because Type names no input: the text goes to the one being edited.
    void Fill(const char* input, const std::string& text) {
        game.Tap(input);
        game.Type(text);
    }

    // Reads the component itself, so it also works after the dialog has closed.
    std::string TextOf(const char* input) {
        return game.Get(input).GetComponent<engine::InputField>()->GetText();
    }
};

TEST_F(SendDialogTest, SendingPostsTheVersionNamesAndMovesAndReturnsToTheMainPage) {
    DrawASquareAndFinish();
    Fill(pictureInput, "Cat");
    Fill(authorInput, "Ann");
    game.Tap(sendButton);

    ASSERT_EQ(game.WebForm().Posts.size(), 1u);
    EXPECT_EQ(game.WebForm().Posts[0], (engine::FormFields{{"entry.474520548", "1.4.0:Cat:Ann:41434547"}}));
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
    EXPECT_EQ(TextOf(pictureInput), "") << "the picture's name is cleared for the next one";
    EXPECT_EQ(TextOf(authorInput), "Ann");
    EXPECT_EQ(game.Prefs().GetString("Name"), "Ann");

    // The count must be back at 0 when the editor opens again, with no undo tapped.
    game.Tap("Page_0/Create");
    EXPECT_EQ(game.Label("Page_9/Finish/Count"), "0/500") << "a sent drawing is forgotten";
}

TEST_F(SendDialogTest, TheAuthorNameIsKeptForTheNextStartOfTheGame) {
    DrawASquareAndFinish();
    Fill(authorInput, "Аня Петрова");
    // Tapping the other input ends the editing of the author's name; nothing has been sent at this
    // point.
    game.Tap(pictureInput);
    EXPECT_EQ(game.Prefs().GetString("Name"), "Аня Петрова") << "kept as soon as its editing ends";

    LaunchAgainIn("01");
    EXPECT_EQ(TextOf(authorInput), "Аня Петрова");
    DrawASquareAndFinish();
    // Only the picture's name is filled in, so the author in the post can only be the stored one.
    Fill(pictureInput, "Дом");
    game.Tap(sendButton);
    ASSERT_EQ(game.WebForm().Posts.size(), 1u);
    // Letters outside ASCII must reach the post unchanged.
    EXPECT_EQ(game.WebForm().Posts[0][0].Value, "1.4.0:Дом:Аня Петрова:41434547");
}

TEST_F(SendDialogTest, AnEmptyFieldShowsTheWarningAndSendsNothing) {
    struct Case {
        std::string picture;
        std::string author;
    };
    DrawASquareAndFinish();
    for (const auto& [picture, author] : std::vector<Case>{{"", "Ann"}, {"Cat", ""}, {"", ""}}) {
        // Set straight on the components, so that each round replaces what the round before left
        // there, with empty text too.
        game.Get(pictureInput).GetComponent<engine::InputField>()->SetText(picture);
        game.Get(authorInput).GetComponent<engine::InputField>()->SetText(author);
        game.Tap(sendButton);
        // The warning, page 12, opens over the dialog and the editor, and Ok takes away the
        // warning alone, leaving both texts for the player to complete.
        EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 11, 12})) << picture << "/" << author;
        game.Tap("Page_12/Panel/Image/Ok");
        EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 11})) << picture << "/" << author;
        EXPECT_EQ(TextOf(pictureInput), picture);
        EXPECT_EQ(TextOf(authorInput), author);
    }
    EXPECT_TRUE(game.WebForm().Posts.empty());
}

TEST_F(SendDialogTest, GoingBackKeepsTheDrawingAndAChangedDrawingIsSentAsChanged) {
    DrawASquareAndFinish();
    game.Tap(backButton);
    EXPECT_EQ(game.ShownPages(), std::vector<int>{9});
    // All sixteen moves are still there, so the drawing can go on from where it was finished.
    EXPECT_EQ(game.Label("Page_9/Finish/Count"), "16/500");
    // Two more cells up and back down: still closed, with a longer first run.
    for (const char* side : {"Side 1", "Side 5"}) game.Tap(std::string("Page_9/Pad/") + side);
    game.Tap("Page_9/Finish/DoneButton");
    Fill(pictureInput, "Cat");
    Fill(authorInput, "Ann");
    game.Tap(sendButton);
    ASSERT_EQ(game.WebForm().Posts.size(), 1u);
    // The extra moves follow the last side, so they add the pairs 11 and 15 at the end, and the
    // first pair stays 41.
    EXPECT_EQ(game.WebForm().Posts[0][0].Value, "1.4.0:Cat:Ann:414345471115");
}

TEST_F(SendDialogTest, NamesAreCutToTheInputsLimit) {
    DrawASquareAndFinish();
    Fill(pictureInput, std::string(50, 'a'));
    Fill(authorInput, std::string(50, 'b'));
    // Both inputs share one limit, which has to be below 50 for this to show a cut.
    EXPECT_EQ(TextOf(pictureInput), std::string(DictationCreation::NameCharacterLimit, 'a'));
    EXPECT_EQ(TextOf(authorInput), std::string(DictationCreation::NameCharacterLimit, 'b'));
}

} // namespace
