/*
 * Plays the game through its screens and checks the voice that reads a board's moves aloud: what
 * is said, when, and which row is marked meanwhile. Tests tap controls, step simulated time in
 * tenths of a second and then look at the sentences kept by the recording speech, together with
 * labels, sprites and stored preferences. The recorded list keeps growing when a page is left, so
 * tests that open a second board count from what was there before. Expected sentences come from
 * PhraseBuilder, so these tests are about order and timing rather than wording. The last two cover
 * the same voice in the puzzle.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/sections/audio.h"
#include "game/sections/game_state.h"
#include "game/sections/voice.h"
#include "game/speech/phrase_builder.h"
#include "game/text_index.h"
#include "play_test.h"

#include <string>
#include <vector>

namespace {

using Voice = GameManager::GameUI::Voice;

constexpr std::string_view Bar = "Page_2/VoiceBar";

// What the fixture's English table holds for a screen text.
std::string English(int text) {
    return "en " + std::to_string(text);
}
constexpr std::string_view Viewport = "Page_2/Scroll/Viewport";

// Moves of 4 right, 1 down, 12 left, 2 up, 3 up-left, 9 down-left, 10 down-right, over and over.
std::string WithMoves(size_t n) {
    // Each pair is a length and a direction. Lengths above nine are letters: 'A' is 10 and 'C' is
    // 12.
    static constexpr std::array<std::pair<char, char>, 7> cycle{
        {{'4', '3'}, {'1', '5'}, {'C', '7'}, {'2', '1'}, {'3', '8'}, {'9', '6'}, {'A', '4'}}};
    // Four characters come before the moves, so move k has its length at index 4 + 2 * k. The
    // timing check further down relies on this.
    std::string instructions = "5302";
    for (size_t k = 0; k < n; ++k) instructions += {cycle[k % 7].first, cycle[k % 7].second};
    return instructions;
}

// At three moves to a row this gives rows 0 and 1 full and row 2 holding move 6 alone.
const std::string sevenMoves = WithMoves(7);
// Fifteen rows: more than the page shows at once.
const std::string longBoard = WithMoves(45);

// Starts the game with two known boards and gives the tests helpers for waiting on speech and for
// reading the rows on the page.
class VoiceOnTheBoard : public PlayTest {
  protected:
    // The order sets the numbers used below: board 0 is the seven moves, board 1 the long one.
    void SetUp() override { LaunchWith({sevenMoves, longBoard}); }

    // What the English voice says for a board, start and end included.
    static std::vector<std::string> Said(const std::string& instructions) {
        // In the result the start is at index 0, move k at k + 1 and the end last, so seven moves
        // give nine sentences.
        const SpokenDictation spoken = PhraseBuilder(*LoadPhraseTable("en")).Speak(instructions);
        std::vector<std::string> all{spoken.Start};
        all.insert(all.end(), spoken.Moves.begin(), spoken.Moves.end());
        all.push_back(spoken.End);
        return all;
    }

    engine::RecordingSpeech& Speech() { return game.Speech(); }
    Voice& TheVoice() { return UI().Get<Voice>(); }
    size_t SaidCount() { return Speech().Sentences().size(); }
    // The same control pauses a reading in progress and resumes a paused one, so tests call this
    // for both.
    void Play() { game.Tap(In(Bar, "Play")); }

    // Steps a tenth of a second at a time until `done` holds; false when `limit` seconds pass first.
    template <class Condition>
    bool StepUntil(Condition done, double limit = 300) {
        // The condition is tested before each step, so one that already holds costs no game time.
        // The test after the loop covers the last step.
        for (double waited = 0; waited < limit; waited += 0.1) {
            if (done()) return true;
            game.Step(0.1);
        }
        return done();
    }
    // `count` is a total over the recorded list, not a number of further sentences.
    bool StepUntilSaid(size_t count) {
        return StepUntil([&] { return SaidCount() >= count; });
    }

    // Returns the marked row, or -1 when none is. The walk ends at the first row number that is
    // not found, and a second marked row is reported as a failure.
    int HighlightedRow() {
        int shown = -1;
        for (int r = 0; game.Find(Row(r)); ++r)
            if (game.Get(Row(r) + "/Select").GetComponent<engine::Image>()->Enabled()) {
                EXPECT_EQ(shown, -1) << "two rows highlighted";
                shown = r;
            }
        return shown;
    }
    // True when the row's full height lies within the viewport; a row cut by either edge does not
    // count. Sideways position is not looked at.
    bool RowInView(int r) {
        const engine::Rect row = Rect(Row(r)).WorldRect();
        const engine::Rect view = Rect(Viewport).WorldRect();
        return row.y >= view.y && row.y + row.height <= view.y + view.height;
    }
};

// Follows a whole reading of 45 moves, noting the page at each new sentence, and compares the
// notes afterwards.
TEST_F(VoiceOnTheBoard, ReadsEveryMoveInOrderHighlightingAndShowingItsRowWithTimeToDrawIt) {
    OpenBoard(1);
    ASSERT_TRUE(game.IsShown(Bar));
    Play();
    const std::vector<std::string> expected = Said(longBoard);
    // The row marked and whether it is in view as each sentence begins; the start is said at the tap.
    ASSERT_EQ(SaidCount(), 1U);
    // Both lists get an entry for the start sentence first, which keeps them in step with the
    // sentences: entry k + 1 belongs to move k.
    std::vector<int> rows{HighlightedRow()};
    std::vector<bool> inView{false};
    while (SaidCount() < expected.size()) {
        const size_t before = SaidCount();
        // Fatal, because a stalled reading would otherwise keep this loop going without end.
        ASSERT_TRUE(StepUntilSaid(before + 1)) << "stalled after " << before << " sentences";
        rows.push_back(HighlightedRow());
        // The test for -1 comes first so that RowInView is not asked about a row that does not
        // exist.
        inView.push_back(rows.back() >= 0 && RowInView(rows.back()));
    }
    // The closing sentence has begun but may not be over, so wait for the reading to end before
    // checking the label.
    ASSERT_TRUE(StepUntil([&] { return !TheVoice().IsReading(); }));
    EXPECT_EQ(Speech().Texts(), expected);
    // `expected` is itself built by the phrase builder; this pins one sentence to literal words.
    EXPECT_EQ(expected[1], "four cells to the right.");
    // The start is said before any row is marked; then move k marks row k / 3, and that row is in view.
    EXPECT_EQ(rows.front(), -1);
    // Row numbers come from whole division: moves 0 to 2 are in row 0, and move 44 is in row 14,
    // the last of fifteen.
    for (size_t move = 0; move < 45; ++move) {
        EXPECT_EQ(rows[move + 1], static_cast<int>(move / 3)) << "move " << move;
        EXPECT_TRUE(inView[move + 1]) << "move " << move;
    }
    // Each move is followed by the pace's time to draw it before the next is said.
    const auto& sentences = Speech().Sentences();
    // Starts after the opening sentence and compares each move with the next one. With 47
    // sentences k goes up to 44, so the gap between the last move and the closing sentence is not
    // measured.
    for (size_t k = 1; k + 1 < sentences.size() - 1; ++k) {
        const double said = Speech().SecondsFor(sentences[k].Text);
        // For k = 1 this reads index 4, '4', hence 4 cells; for k = 3 it reads index 8, 'C', hence
        // 12.
        const int cells =
            std::stoi(GameManager::GameUI::GameState::CharToIntStrExtend(longBoard[4 + 2 * (k - 1)]));
        // From one start to the next passes the time to say the sentence plus the pause for its
        // cells. Time moves in steps of 0.1, so the tolerance leaves room for two of them.
        EXPECT_NEAR(sentences[k + 1].StartedAt - sentences[k].StartedAt, said + TheVoice().PauseAfter(cells),
                    0.21)
            << "after move " << k - 1;
    }
    EXPECT_EQ(game.Label(In(Bar, "Play")), English(VoiceText::Read)) << "the control offers to read again";
}

// The pace control goes round from Normal to Fast to Slow. The voice is held by reference, so
// PauseAfter shows the new pace straight after each tap.
TEST_F(VoiceOnTheBoard, ASlowerPaceLeavesMoreTimeToDraw) {
    OpenBoard(0);
    const Voice& voice = TheVoice();
    ASSERT_EQ(voice.pace, Voice::Pace::Normal);
    const double normal = voice.PauseAfter(4);
    game.Tap(In(Bar, "Pace"));
    EXPECT_EQ(voice.pace, Voice::Pace::Fast);
    EXPECT_LT(voice.PauseAfter(4), normal);
    game.Tap(In(Bar, "Pace"));
    EXPECT_EQ(voice.pace, Voice::Pace::Slow);
    EXPECT_GT(voice.PauseAfter(4), normal);
    EXPECT_GT(voice.PauseAfter(12), voice.PauseAfter(1)) << "a longer move takes longer to draw";
    EXPECT_EQ(game.Prefs().GetInt("VoicePace"), 0);
    EXPECT_EQ(game.Label(In(Bar, "Pace")), English(VoiceText::PaceSlow));
}

// A tap on a row moves the place where reading begins, and the start sentence is then left out.
// Index 7 is move 6, as the start takes index 0.
TEST_F(VoiceOnTheBoard, StartsAtTheHighlightedRow) {
    OpenBoard(0);
    game.Tap(Row(2));
    Play();
    ASSERT_TRUE(StepUntilSaid(1));
    EXPECT_EQ(Speech().Texts().front(), Said(sevenMoves)[7]) << "move 6, the first of row 2";
    EXPECT_EQ(HighlightedRow(), 2);
}

// A pause in the middle of a sentence keeps the place at that move, not the one after it.
TEST_F(VoiceOnTheBoard, PauseHoldsTheReadingAndPlayGoesOnWithTheMoveCutShort) {
    OpenBoard(0);
    Play();
    ASSERT_TRUE(StepUntilSaid(3));
    EXPECT_EQ(game.Label(In(Bar, "Play")), English(VoiceText::Pause));
    game.Step(0.1);
    // Makes sure the pause falls inside the third sentence, move 1; between sentences there would
    // be nothing to cut short.
    ASSERT_TRUE(Speech().IsSpeaking());
    Play();
    EXPECT_TRUE(Speech().Sentences().back().Stopped);
    EXPECT_FALSE(TheVoice().IsReading());
    EXPECT_EQ(game.Label(In(Bar, "Play")), English(VoiceText::Read));
    // Thirty seconds of game time, for the voice to stay quiet in.
    for (int step = 0; step < 300; ++step) game.Step(0.1);
    EXPECT_EQ(SaidCount(), 3U) << "nothing is said while paused";

    Play();
    ASSERT_TRUE(StepUntilSaid(5));
    const std::vector<std::string> said = Speech().Texts();
    const std::vector<std::string> expected = Said(sevenMoves);
    // The recording keeps the stopped sentence at index 2, so move 1 appears twice, at 2 and again
    // at 3.
    EXPECT_EQ(said[3], expected[2]) << "the move cut short is said again";
    EXPECT_EQ(said[4], expected[3]);
}

// Repeat is tried in the gap between moves and then while paused. In the first case the reading
// carries on to move 2, in the second it does not.
TEST_F(VoiceOnTheBoard, RepeatSaysTheLastMoveAgainAndTheReadingGoesOn) {
    OpenBoard(0);
    EXPECT_FALSE(game.Interactable(In(Bar, "Repeat"))) << "nothing to repeat yet";
    Play();
    ASSERT_TRUE(StepUntilSaid(3));
    // Into the pause after move 1.
    ASSERT_TRUE(StepUntil([&] { return !Speech().IsSpeaking(); }));
    game.Tap(In(Bar, "Repeat"));
    ASSERT_TRUE(StepUntilSaid(5));
    const std::vector<std::string> expected = Said(sevenMoves);
    EXPECT_EQ(Speech().Texts(),
              (std::vector<std::string>{expected[0], expected[1], expected[2], expected[2], expected[3]}));

    // Paused, a repeat says the move once and the reading stays paused.
    Play();
    // Move 2 was the last one said, so it becomes the sixth and final sentence.
    game.Tap(In(Bar, "Repeat"));
    for (int step = 0; step < 300; ++step) game.Step(0.1);
    EXPECT_EQ(Speech().Texts().back(), expected[3]);
    EXPECT_EQ(SaidCount(), 6U);
    EXPECT_FALSE(TheVoice().IsReading());
}

// Going back ends the reading for good: it does not resume on the next board, which begins with
// its own start sentence.
TEST_F(VoiceOnTheBoard, LeavingThePageStopsTheReading) {
    OpenBoard(0);
    Play();
    ASSERT_TRUE(StepUntilSaid(2));
    game.PressBack();
    game.Step(0.1);
    EXPECT_EQ(game.ActivePage(), 1);
    EXPECT_FALSE(Speech().IsSpeaking());
    for (int step = 0; step < 300; ++step) game.Step(0.1);
    EXPECT_EQ(SaidCount(), 2U);

    // The next board starts from its beginning.
    OpenBoard(0);
    EXPECT_EQ(game.Label(In(Bar, "Play")), English(VoiceText::Read));
    Play();
    ASSERT_TRUE(StepUntilSaid(3));
    // The list still holds the two sentences of the first visit, so index 2 is the first of the
    // new reading.
    EXPECT_EQ(Speech().Texts()[2], Said(sevenMoves)[0]);
}

// Unlike a pause by the player, these interruptions end without a tap on Play: the reading picks
// up by itself once the block is lifted.
TEST_F(VoiceOnTheBoard, AnAdOrAHiddenWindowHoldsTheReadingUntilTheGameIsBack) {
    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    const std::vector<Case> cases{
        {"an ad",
         [&] {
             // The ad has to be on screen before going on, or nothing would hold the reading back.
             // A fatal failure here leaves the lambda, not the whole test.
             game.Game().WatchAdVideo();
             game.Step(0.1);
             ASSERT_TRUE(game.IsShown("AdNetwork/TestAd"));
         },
         [&] { game.Tap("AdNetwork/TestAd/SafeArea/Close"); }},
        {"a hidden window", [&] { game.World().GetInput().SetAppHidden(true); },
         [&] { game.World().GetInput().SetAppHidden(false); }},
    };
    // The ads load in the first seconds.
    for (int step = 0; step < 30; ++step) game.Step(0.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenBoard(0);
        // Later cases find the sentences of earlier ones in the list, so indexes are counted from
        // here.
        const size_t before = SaidCount();
        Play();
        ASSERT_TRUE(StepUntilSaid(before + 2));
        game.Step(0.1);
        ASSERT_TRUE(Speech().IsSpeaking());
        c.block();
        game.Step(0.1);
        EXPECT_FALSE(Speech().IsSpeaking());
        EXPECT_TRUE(Speech().Sentences().back().Stopped);
        for (int step = 0; step < 300; ++step) game.Step(0.1);
        EXPECT_EQ(SaidCount(), before + 2) << "nothing is said meanwhile";
        c.unblock();
        ASSERT_TRUE(StepUntilSaid(before + 4));
        const std::vector<std::string> said = Speech().Texts();
        const std::vector<std::string> expected = Said(sevenMoves);
        // The second sentence, move 0, was the one being said when the block came.
        EXPECT_EQ(said[before + 2], expected[1]) << "the move cut short is said again";
        EXPECT_EQ(said[before + 3], expected[2]);
        game.PressBack();
        game.Step(0.1);
    }
}

// Muting sets the volume to zero but does not skip sentences, so the reading goes on at its pace
// and the rows can still be followed.
TEST_F(VoiceOnTheBoard, AMutedGameReadsSilently) {
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/CheckSound");
    game.PressBack();
    ASSERT_TRUE(UI().Get<GameManager::GameUI::Audio>().isMuted);
    OpenBoard(0);
    Play();
    ASSERT_TRUE(StepUntilSaid(2));
    for (const auto& sentence : Speech().Sentences()) EXPECT_FLOAT_EQ(sentence.Volume, 0) << sentence.Text;
}

// The bar stays on the page and swaps its controls for a message. The voice is removed before the
// board is opened.
TEST_F(VoiceOnTheBoard, WithoutAVoiceForTheLanguageTheBarSaysSo) {
    Speech().RemoveVoice("en");
    OpenBoard(0);
    ASSERT_TRUE(game.IsShown(Bar));
    EXPECT_TRUE(game.IsShown(In(Bar, "NoVoice")));
    EXPECT_EQ(game.Label(In(Bar, "NoVoice")), English(VoiceText::NoVoice));
    EXPECT_FALSE(game.IsShown(In(Bar, "Play")));
    EXPECT_FALSE(game.IsShown(In(Bar, "Repeat")));
    EXPECT_FALSE(game.IsShown("Page_2/VoiceHint")) << "no hint for a voice that is not there";
}

// The hint goes at the first tap on Play and a stored flag keeps it away after a new start. World
// y grows upwards, so the viewport's lower edge is compared with the hint's top.
TEST_F(VoiceOnTheBoard, AHintTellsOfTheVoiceUntilItIsFirstUsed) {
    OpenBoard(1);
    ASSERT_TRUE(game.IsShown("Page_2/VoiceHint"));
    EXPECT_EQ(game.Label("Page_2/VoiceHint"), English(VoiceText::Hint));
    // The rows stop above the hint and the bar.
    EXPECT_GE(Rect(Viewport).WorldRect().y,
              Rect("Page_2/VoiceHint").WorldRect().y + Rect("Page_2/VoiceHint").WorldRect().height - 0.5f);
    Play();
    EXPECT_FALSE(game.IsShown("Page_2/VoiceHint"));
    EXPECT_EQ(game.Prefs().GetInt("VoiceHint"), 1);
    game.PressBack();
    game.Launch();
    OpenBoard(0);
    EXPECT_TRUE(game.IsShown(Bar));
    EXPECT_FALSE(game.IsShown("Page_2/VoiceHint"));
}

// One tap each turns the voice off and moves the pace from Normal to Fast, stored as 0 and 2.
// Launching again shows that both are read back, not just written.
TEST_F(VoiceOnTheBoard, TheSwitchAndThePaceAreKeptForTheNextStart) {
    game.Tap("Page_0/Settings");
    EXPECT_EQ(game.Label("Page_5/VoiceSetting/Switch"), English(VoiceText::Setting));
    game.Tap("Page_5/VoiceSetting/Switch");
    game.Tap("Page_5/VoiceSetting/Pace");
    EXPECT_EQ(game.Prefs().GetInt("Voice"), 0);
    EXPECT_EQ(game.Prefs().GetInt("VoicePace"), 2);
    game.PressBack();
    OpenBoard(0);
    EXPECT_FALSE(game.IsShown(Bar)) << "the voice is off";

    game.Launch();
    EXPECT_FALSE(TheVoice().enabled);
    EXPECT_EQ(TheVoice().pace, Voice::Pace::Fast);
    EXPECT_EQ(game.Sprite("Page_5/VoiceSetting/Switch/Image"), game.Game().boxEmpty);
}

// No switch value is stored here, so this also shows that the voice is on by default.
TEST_F(VoiceOnTheBoard, AStoredPaceOutOfRangeReadsAsNormal) {
    game.Prefs().SetInt("VoicePace", 7);
    game.Launch();
    EXPECT_EQ(TheVoice().pace, Voice::Pace::Normal);
    EXPECT_TRUE(TheVoice().enabled);
}

} // namespace

namespace {

// The drill has its own stored switch and is off at first. One puzzle is played both ways: silent
// first, then with the moves spoken.
TEST_F(VoiceOnTheBoard, ThePuzzleSaysEachTrueMoveOnlyWhenTheDrillIsOn) {
    const std::string drill = In(Panel, "ListenDrill");
    OpenPuzzle(0);
    ASSERT_TRUE(game.IsShown(drill));
    EXPECT_EQ(game.Label(drill), English(VoiceText::Drill));
    EXPECT_EQ(game.Sprite(drill + "/Image"), game.Game().boxEmpty) << "off unless asked";
    StartPuzzle();
    PlayPuzzleToTheEnd();
    EXPECT_TRUE(Speech().Sentences().empty()) << "the puzzle stays silent as it was";
    game.PressBack();

    OpenPuzzle(0);
    game.Tap(drill);
    EXPECT_EQ(game.Prefs().GetInt("PuzzleVoice"), 1);
    EXPECT_EQ(game.Sprite(drill + "/Image"), game.Game().boxChecked);
    StartPuzzle();
    EXPECT_FALSE(game.IsShown(drill)) << "the switch goes with the start panel";
    PlayPuzzleToTheEnd();
    const std::vector<std::string> said = Said(sevenMoves);
    // Trimming one sentence from each end leaves the seven moves: the puzzle says neither the
    // start nor the end.
    EXPECT_EQ(Speech().Texts(), std::vector<std::string>(said.begin() + 1, said.end() - 1));
}

// The drill stays visible here with the reason as its label, but it does not take taps.
TEST_F(VoiceOnTheBoard, WithoutAVoiceThePuzzlesDrillSaysSoAndCannotBeSwitchedOn) {
    Speech().RemoveVoice("en");
    OpenPuzzle(0);
    const std::string drill = In(Panel, "ListenDrill");
    ASSERT_TRUE(game.IsShown(drill));
    EXPECT_EQ(game.Label(drill), English(VoiceText::NoVoice));
    EXPECT_FALSE(game.Interactable(drill));
}

} // namespace
