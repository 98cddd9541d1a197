/*
 * Draws a small square through the game's own controls, opens the send dialog over it and checks
 * what becomes of the drawing: the form post, the stored author name, the report of the outcome,
 * the count of waiting pictures and the share code. The form belongs to the test setup: a test
 * sets the status for the next post, reads the posts made and changes their statuses afterwards to
 * see the screen follow. A drawing travels as runs of a count and a direction, and a share code
 * puts the start dot in front of them. The last test checks that start dot on its own, without
 * launching the game.
 */
#include "engine/ui/input_field.h"
#include "game/behaviours/send_report.h"
#include "game/content/share_code.h"
#include "game/sections/dictation_creation.h"
#include "game_screen_test.h"

#include <map>
#include <string>
#include <vector>

namespace {

using DictationCreation = GameManager::GameUI::DictationCreation;

// The picture's name is under "Dictation Name" and the author's under plain "Name", so the two
// paths are easily mixed up.
constexpr const char* pictureInput = "Page_11/Panel/Image/Dictation Name/Input";
constexpr const char* authorInput = "Page_11/Panel/Image/Name/Input";
constexpr const char* sendButton = "Page_11/Panel/Image/Yes";
constexpr const char* backButton = "Page_11/Panel/Image/No";
constexpr const char* reportOk = "Page_11/Panel/Image/Report/Ok";
constexpr const char* shareButton = "Page_11/Panel/Image/Share";
constexpr const char* shareCard = "ShareDialog/Panel/Image";

class SendDialogTest : public GameScreenTest {
  protected:
    // Tests of this fixture begin in language 01, whose texts read "en" and a number.
    void SetUp() override { LaunchAgainIn("01"); }

    // A square of four cells, drawn and finished: the send dialog is open.
    void DrawASquareAndFinish() {
        game.Tap("Page_0/Create");
        game.Tap("Page_9/Pad/UndoDone");
        // Four steps each up, right, down and left lead back to the start. These 16 steps become
        // the runs 41 43 45 47, a count followed by a direction.
        for (char side : std::string("1111333355557777")) game.Tap(std::string("Page_9/Pad/Side ") + side);
        game.Tap("Page_9/Finish/DoneButton");
        // A failed assertion leaves just this helper, and the test that called it goes on.
        ASSERT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));
    }

    // The tap starts the editing of this input and ends that of the one before, which is what
    // makes the game store an author's name.
    void Fill(const char* input, const std::string& text) {
        game.Tap(input);
        game.Type(text);
    }

    std::string TextOf(const char* input) {
        return game.Get(input).GetComponent<engine::InputField>()->GetText();
    }

    // Begins on the main page, so a test that calls it repeatedly has to close the report in
    // between.
    void DrawAndSend(const std::string& picture) {
        DrawASquareAndFinish();
        Fill(pictureInput, picture);
        Fill(authorInput, "Ann");
        game.Tap(sendButton);
    }

    // The report's one message in view, or what is wrong with it.
    std::string ReportShown() {
        // Names are joined, so two messages in view at once give something like "SendingSent",
        // which equals no expected name. With none in view the result is empty.
        std::string shown;
        for (const SendReport::Message& message : SendReport::Messages)
            if (game.IsShown("Page_11/Panel/Image/Report/" + std::string(message.Name)))
                shown += message.Name;
        return shown;
    }
};

TEST_F(SendDialogTest, SendingPostsTheVersionNamesAndMovesAndReturnsToTheMainPage) {
    DrawASquareAndFinish();
    Fill(pictureInput, "Cat");
    Fill(authorInput, "Ann");
    game.Tap(sendButton);

    // An assertion rather than an expectation, because the next line reads the first post and must
    // not run without one.
    ASSERT_EQ(game.WebForm().Posts.size(), 1u);
    // One form field carries version, picture, author and moves, joined by colons. The moves go
    // without a start dot.
    EXPECT_EQ(game.WebForm().Posts[0], (engine::FormFields{{"entry.474520548", "1.4.0:Cat:Ann:41434547"}}));
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{0, 11})) << "the report over the main page";
    game.Tap(reportOk);
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
    EXPECT_EQ(TextOf(pictureInput), "") << "the picture's name is cleared for the next one";
    EXPECT_EQ(TextOf(authorInput), "Ann");
    EXPECT_EQ(game.Prefs().GetString("Name"), "Ann");

    game.Tap("Page_0/Create");
    EXPECT_EQ(game.Label("Page_9/Finish/Count"), "0/500") << "a sent drawing is forgotten";
}

TEST_F(SendDialogTest, TheAuthorNameIsKeptForTheNextStartOfTheGame) {
    DrawASquareAndFinish();
    Fill(authorInput, "Аня Петрова");
    // Going to the other input ends the editing of this one. Nothing has been sent yet, so the
    // name is stored without a send.
    game.Tap(pictureInput);
    EXPECT_EQ(game.Prefs().GetString("Name"), "Аня Петрова") << "kept as soon as its editing ends";

    // A fresh launch has to fill the input from the preferences, and the send below then uses the
    // name without its being typed again.
    LaunchAgainIn("01");
    EXPECT_EQ(TextOf(authorInput), "Аня Петрова");
    DrawASquareAndFinish();
    Fill(pictureInput, "Дом");
    game.Tap(sendButton);
    ASSERT_EQ(game.WebForm().Posts.size(), 1u);
    EXPECT_EQ(game.WebForm().Posts[0][0].Value, "1.4.0:Дом:Аня Петрова:41434547");
}

TEST_F(SendDialogTest, AnEmptyFieldShowsTheWarningAndSendsNothing) {
    struct Case {
        std::string picture;
        std::string author;
    };
    DrawASquareAndFinish();
    for (const auto& [picture, author] : std::vector<Case>{{"", "Ann"}, {"Cat", ""}, {"", ""}}) {
        // Sets the text outright, because the inputs still hold the names of the pass before and
        // typing an empty string would not clear them.
        game.Get(pictureInput).GetComponent<engine::InputField>()->SetText(picture);
        game.Get(authorInput).GetComponent<engine::InputField>()->SetText(author);
        game.Tap(sendButton);
        // The warning, page 12, lies over the dialog and the drawing. Its button takes away the
        // warning alone, with both inputs as they were.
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
    EXPECT_EQ(game.Label("Page_9/Finish/Count"), "16/500");
    // Two more cells up and back down: still closed, with a longer first run.
    for (const char* side : {"Side 1", "Side 5"}) game.Tap(std::string("Page_9/Pad/") + side);
    game.Tap("Page_9/Finish/DoneButton");
    Fill(pictureInput, "Cat");
    Fill(authorInput, "Ann");
    game.Tap(sendButton);
    ASSERT_EQ(game.WebForm().Posts.size(), 1u);
    // The step up and the step down add the runs 11 and 15 behind the four runs of the square.
    EXPECT_EQ(game.WebForm().Posts[0][0].Value, "1.4.0:Cat:Ann:414345471115");
}

TEST_F(SendDialogTest, NamesAreCutToTheInputsLimit) {
    DrawASquareAndFinish();
    Fill(pictureInput, std::string(50, 'a'));
    Fill(authorInput, std::string(50, 'b'));
    // Fifty letters are more than the limit, and each letter is one byte, so the string's length
    // equals the number of characters kept.
    EXPECT_EQ(TextOf(pictureInput), std::string(DictationCreation::NameCharacterLimit, 'a'));
    EXPECT_EQ(TextOf(authorInput), std::string(DictationCreation::NameCharacterLimit, 'b'));
}

// The report tells what became of the picture, and follows it while it shows: "sending" becomes "sent" or
// "kept" once the form's first try is answered.
TEST_F(SendDialogTest, TheReportSaysWhatBecameOfThePicture) {
    using engine::PostStatus;
    // atSend is the status when the picture is sent and later the one it changes to while the
    // report is open; shown and shownLater name the message expected for each.
    struct Case {
        PostStatus atSend;
        std::string shown;
        PostStatus later;
        std::string shownLater;
    };
    const std::vector<Case> cases{
        {PostStatus::Sending, "Sending", PostStatus::Delivered, "Sent"},
        {PostStatus::Sending, "Sending", PostStatus::WaitsForNetwork, "KeptOffline"},
        {PostStatus::WaitsForNetwork, "KeptOffline", PostStatus::Delivered, "Sent"},
        {PostStatus::WaitsForAddress, "KeptNoForm", PostStatus::WaitsForAddress, "KeptNoForm"},
        {PostStatus::Delivered, "Sent", PostStatus::Delivered, "Sent"},
    };
    const std::map<std::string, std::string> screenText{
        {"Sending", "en 53"}, {"Sent", "en 54"}, {"KeptOffline", "en 55"}, {"KeptNoForm", "en 56"}};
    for (const auto& [atSend, shown, later, shownLater] : cases) {
        // Has to be set before the send, since the form gives this status to the next post.
        game.WebForm().NextStatus = atSend;
        DrawAndSend("Cat");
        EXPECT_EQ(game.ShownPages(), (std::vector<int>{0, 11})) << shown;
        EXPECT_EQ(ReportShown(), shown);
        EXPECT_FALSE(game.IsShown(sendButton)) << "the report is in the form's place";
        EXPECT_FALSE(game.IsShown(shareButton)) << "a sent drawing is not there to share";
        EXPECT_EQ(game.Label("Page_11/Panel/Image/Report/" + shown), screenText.at(shown));
        // Changes the status of the newest post behind the open report. No tap follows, so the new
        // message has to come from the frames stepped.
        game.WebForm().Statuses.back() = later;
        game.StepFrames(2);
        EXPECT_EQ(ReportShown(), shownLater) << shown;
        // Clears the main page, where the next case starts its drawing.
        game.PressBack();
        EXPECT_EQ(game.ShownPages(), std::vector<int>{0}) << "back closes the report as its button does";
    }
    EXPECT_EQ(game.WebForm().Posts.size(), cases.size());
}

TEST_F(SendDialogTest, AFullOutboxRefusesThePictureAndTheDrawingAndNamesStay) {
    // Unlike the outcomes above, a refusal makes no post and does not lead to the main page. Pages
    // 9 and 11 stay, so nothing drawn or typed is lost.
    game.WebForm().NextStatus = engine::PostStatus::Refused;
    DrawAndSend("Cat");
    EXPECT_TRUE(game.WebForm().Posts.empty());
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));
    EXPECT_EQ(ReportShown(), "OutboxFull");
    EXPECT_EQ(game.Label("Page_11/Panel/Image/Report/OutboxFull"), "en 57");
    game.Tap(reportOk);
    // Here the button leads back to the drawing page, whereas after an accepted send it uncovers
    // the main page.
    EXPECT_EQ(game.ShownPages(), std::vector<int>{9});
    EXPECT_EQ(game.Label("Page_9/Finish/Count"), "16/500") << "the drawing is still there";

    game.Tap("Page_9/Finish/DoneButton");
    EXPECT_TRUE(game.IsShown(sendButton)) << "the dialog opens on its form again";
    EXPECT_EQ(ReportShown(), "");
    EXPECT_EQ(TextOf(pictureInput), "Cat");
    // The form accepts posts again, and the names entered before the refusal go out without being
    // typed anew.
    game.WebForm().NextStatus = engine::PostStatus::Sending;
    game.Tap(sendButton);
    ASSERT_EQ(game.WebForm().Posts.size(), 1u);
    EXPECT_EQ(game.WebForm().Posts[0][0].Value, "1.4.0:Cat:Ann:41434547");
}

TEST_F(SendDialogTest, TheSettingsPageCountsThePicturesThatWait) {
    for (const char* picture : {"Cat", "Dog"}) {
        DrawAndSend(picture);
        game.Tap(reportOk);
    }
    game.Tap("Page_0/Settings");
    EXPECT_EQ(game.Label("Page_5/Waiting/Count"), "2");
    EXPECT_EQ(game.Label("Page_5/Waiting/Text"), "en 58");
    // With one of the two pictures delivered, one is left waiting. The settings page stays open
    // meanwhile, so its count must follow by itself.
    game.WebForm().Statuses[0] = engine::PostStatus::Delivered;
    game.StepFrames(2);
    EXPECT_EQ(game.Label("Page_5/Waiting/Count"), "1");
}

// The drawing's own code: its start dot two cells in from its left and top edges, then its moves; the
// dialog beneath keeps the drawing and both names.
TEST_F(SendDialogTest, ShareShowsTheDrawingsCodeWithItsNamesAndClosingItKeepsTheDialog) {
    DrawASquareAndFinish();
    Fill(pictureInput, "Cat");
    Fill(authorInput, "Ann");
    game.Tap(shareButton);
    ASSERT_TRUE(game.IsShown("ShareDialog"));
    // The code starts with 2 and 6: the square begins at its left edge, 0 + 2, and four cells
    // below its top, 4 + 2.
    const std::string code = *EncodeShareCode({"260441434547", "Cat", "Ann"});
    // The label shows the code grouped for reading, while the decoding below takes the plain one.
    EXPECT_EQ(game.Label(std::string(shareCard) + "/Code"), GroupedForReading(code));
    const ShareCodeResult read = DecodeShareCode(code);
    // std::get throws when the result holds anything but a dictation, and that fails the test too.
    EXPECT_EQ(std::get<SharedDictation>(read), (SharedDictation{"260441434547", "Cat", "Ann"}));

    game.Tap(std::string(shareCard) + "/Close");
    EXPECT_FALSE(game.IsShown("ShareDialog"));
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));
    EXPECT_EQ(TextOf(pictureInput), "Cat");
    EXPECT_EQ(TextOf(authorInput), "Ann");
    // The back key closes the share dialog alone, as its Close does.
    game.Tap(shareButton);
    game.PressBack();
    EXPECT_FALSE(game.IsShown("ShareDialog"));
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));

    // Sharing has left the drawing as it was, and the post carries the moves alone, without the
    // start dot of the code.
    game.Tap(sendButton);
    ASSERT_EQ(game.WebForm().Posts.size(), 1u);
    EXPECT_EQ(game.WebForm().Posts[0][0].Value, "1.4.0:Cat:Ann:41434547");
}

TEST_F(SendDialogTest, WithoutNamesOrWithNamesACodeCannotCarryTheDrawingIsSharedBare) {
    DrawASquareAndFinish();
    // The input takes this name but a code cannot, and the author is left blank. The dialog must
    // then show a code with neither name rather than none.
    Fill(pictureInput, "<b>Cat</b>");
    game.Tap(shareButton);
    EXPECT_EQ(game.Label(std::string(shareCard) + "/Code"),
              GroupedForReading(*EncodeShareCode({"260441434547", {}, {}})));
}

// Where the start lies in the picture decides the start dot: two cells further in than the picture reaches
// to the left and up from it.
TEST(DrawingInstructions, PutTheStartDotTwoCellsInsideThePicturesLeftAndTopEdges) {
    struct Case {
        std::string steps;
        std::string instructions;
    };
    // The first two characters place the dot. The square reaches 0 cells left and 4 up from its
    // start, which gives 2 and 6; the diamond reaches 2 left and 0 up, which gives 4 and 2. The
    // last picture reaches 12 left and 3 up, which gives 14 and 5, written E5. Letters carry on
    // after 9, so its run of twelve cells to the left is C7.
    const std::vector<Case> cases{
        // A square from its bottom left corner.
        {"1111333355557777", "260441434547"},
        // A diamond from its top corner.
        {"44668822", "422024262822"},
        // Twelve cells wide from the bottom right: the start lies twelve cells in.
        {std::string(3, '1') + std::string(12, '7') + std::string(3, '5') + std::string(12, '3'),
         "E5C331C735C3"},
    };
    for (const auto& [steps, instructions] : cases) {
        EXPECT_EQ(DictationCreation::DrawingInstructions(steps), instructions) << steps;
        // The instructions must also be fit for a share code when no names go with them.
        EXPECT_TRUE(EncodeShareCode({instructions, {}, {}})) << steps;
    }
}

} // namespace
