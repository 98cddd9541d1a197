/*
 * Plays entries of the picture list on the board or as a puzzle, reports the result, and checks
 * what the report leaves behind: the stored state, the marks in the list, the reset button, the
 * praise card and the ad or rate page that follows. The state is a string with one digit per
 * entry, in which 1 stands for a right report on the board and 2 for one from the puzzle, so 3
 * means both. The helpers drive the game by taps and read the outcome back from sprites,
 * preferences and log lines. Preferences outlast a second launch, which is how a restart is played
 * through.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/behaviours/praise_moment.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/text_index.h"
#include "play_test.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Dictations = GameManager::GameUI::Dictations;

// Four moves of count 0: a puzzle of eight seconds.
constexpr const char* fourMoves = "530203050701";

// Keeps no data of its own. What the tests check is read back from the game, so a test may launch
// again midway and go on with the same helpers.
class Report : public PlayTest {
  protected:
    // Three equal entries give slots 0 to 2, which is why the state strings in these tests have
    // three digits.
    void Launch() { LaunchWith({fourMoves, fourMoves, fourMoves}); }
    // A start after the first one or a reset: nothing completed since.
    void LaunchWithNothingCompleted() {
        // Written before the launch, so that the game starts with the value in place.
        game.Prefs().SetInt("NoCompleted", 1);
        Launch();
    }

    // Plays entry `slot` on the board or in the puzzle and reports the picture.
    void PlayAndReport(int slot, bool board, bool right) {
        if (board) {
            OpenBoard(slot);
        } else {
            // A puzzle is started and run to its end before its result is reported, while the
            // board is reported on as soon as it is open.
            OpenPuzzle(slot);
            StartPuzzle();
            PlayPuzzleToTheEnd();
        }
        ReportPicture(right);
    }

    // The sprite's name tells whether a mark is set: "round" or "roundChecked" for B_S, "time" or
    // "timeChecked" for B_D.
    std::string Mark(int slot, const char* button) {
        return game.Sprite(fmt::format("Page_1/DictationsList/{}/{}", slot, button));
    }

    // The count covers the whole captured log, so it means something only against an earlier
    // reading. Callers take one before the report and expect it to grow by one or to stay.
    size_t InterstitialRequests() {
        const std::vector<std::string> lines = game.Log().Texts();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("[Ads] Trying to show interstitial") != std::string::npos;
        }));
    }
};

// A right report adds the bit of its mode and leaves the other bit alone: state 2 on the board
// gives 2 | 1 = 3, and state 3 stays 3. The four digits are tried in both modes, so repeating a
// success is covered too.
TEST_F(Report, ARightReportRaisesTheStateForTheModePlayed) {
    struct Case {
        bool board;
        char before;
        char after;
    };
    const std::vector<Case> cases{{true, '0', '1'},  {true, '1', '1'},  {true, '2', '3'},  {true, '3', '3'},
                                  {false, '0', '2'}, {false, '1', '3'}, {false, '2', '2'}, {false, '3', '3'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} from state {}", c.board ? "board" : "puzzle", c.before));
        // The digits 0 and 3 of the other two entries must come back unchanged, which shows that
        // the report touched its own slot.
        game.Prefs().SetString("State", std::string{c.before, '0', '3'});
        Launch();
        const size_t clicks = game.ClicksPlayed();
        PlayAndReport(0, c.board, true);
        EXPECT_EQ(game.Prefs().GetString("State"), (std::string{c.after, '0', '3'}));
        EXPECT_EQ(game.ActivePage(), 1);
        EXPECT_EQ(game.ShownPages().front(), 1);
        // For a digit of 2 the bit tests give 0 for B_S and 2 for B_D, so the expected sprites are
        // "round" and "timeChecked".
        const int after = c.after - '0';
        EXPECT_EQ(Mark(0, "B_S"), (after & 1) ? "roundChecked" : "round");
        EXPECT_EQ(Mark(0, "B_D"), (after & 2) ? "timeChecked" : "time");
        EXPECT_GT(game.ClicksPlayed(), clicks);
        // The mode is back at 0 after the report, whichever way the entry was played.
        EXPECT_EQ(UI().Get<GameManager::GameUI::GameState>().mode, 0);
    }
}

// A wrong report neither adds a bit nor takes one away, yet it writes the state, empties the
// preview and returns to the list.
TEST_F(Report, ANotRightReportKeepsTheStateButStillStoresAndLeaves) {
    game.Prefs().SetString("State", "200");
    LaunchWithNothingCompleted();
    OpenBoard(0);
    game.Tap(In(CheckArea, "Preview"));
    ASSERT_EQ(game.ActivePage(), 6);
    // Held by reference, so the check after the report looks at this same renderer and not at a
    // copy of it.
    auto& preview = *UI().Get<GameManager::GameUI::GO>().UILinePreview;
    EXPECT_FALSE(preview.Points().empty());
    game.Tap("Page_6/Back");
    ASSERT_EQ(game.ActivePage(), 2);
    // Spoils the stored text while the running game still has 200 from the launch. Finding 200
    // again afterwards proves that the report wrote the state out although no digit had changed.
    game.Prefs().SetString("State", "damaged");
    ReportPicture(false);
    EXPECT_EQ(game.Prefs().GetString("State"), "200");
    EXPECT_EQ(UI().Get<Dictations>().GetState(0), 2);
    EXPECT_TRUE(preview.Points().empty());
    EXPECT_EQ(game.ActivePage(), 1);
    EXPECT_EQ(Mark(0, "B_D"), "timeChecked");
    EXPECT_EQ(game.Prefs().GetInt("NoCompleted"), 1) << "only a right report counts as a completion";
}

// NoCompleted is 1 while there is nothing to reset. The first right report sets it to 0 and
// enables the button, a wrong one does neither, and a confirmed reset brings both back along with
// an empty state.
TEST_F(Report, TheResetButtonWorksFromTheFirstRightReportUntilTheNextReset) {
    LaunchWithNothingCompleted();
    EXPECT_EQ(game.Prefs().GetInt("NoCompleted"), 1);
    EXPECT_FALSE(game.Interactable("Page_5/CheckRemove/Button"));
    PlayAndReport(0, true, false);
    EXPECT_FALSE(game.Interactable("Page_5/CheckRemove/Button"));

    PlayAndReport(1, false, true);
    EXPECT_EQ(game.Prefs().GetInt("NoCompleted"), 0);
    EXPECT_TRUE(game.Interactable("Page_5/CheckRemove/Button"));
    // A second right report, in the other mode and on another entry, must leave the flag at 0 and
    // the button enabled.
    PlayAndReport(2, true, true);
    EXPECT_EQ(game.Prefs().GetInt("NoCompleted"), 0);
    EXPECT_TRUE(game.Interactable("Page_5/CheckRemove/Button"));

    game.PressBack();
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/CheckRemove/Button");
    game.Tap("Page_5/CheckRemove/Confirm/Yes");
    EXPECT_EQ(game.Prefs().GetString("State"), "000");
    EXPECT_EQ(game.Prefs().GetInt("NoCompleted"), 1);
    EXPECT_FALSE(game.Interactable("Page_5/CheckRemove/Button"));
    game.PressBack();
    game.Tap("Page_0/Dictations");
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Mark(slot, "B_S"), "round") << slot;
        EXPECT_EQ(Mark(slot, "B_D"), "time") << slot;
    }
}

// A right report is met with stars, the chime and the picture, a wrong one with a kind word; the rate
// prompt or the ad waits until Continue, or until the moment runs out by itself.
TEST_F(Report, PraiseOrAKindWordComesBeforeTheAdAndEndsOnContinueOrByItself) {
    // One launch serves all four cases, so each pass adds a report to the same run and the last
    // pass makes the fourth.
    Launch();
    struct Case {
        bool right;
        bool byContinue;
    };
    for (const auto& [right, byContinue] :
         std::vector<Case>{{true, true}, {false, true}, {true, false}, {false, false}}) {
        SCOPED_TRACE(
            fmt::format("{} {}", right ? "right" : "not right", byContinue ? "continued" : "waited"));
        OpenBoard(0);
        // Read before the report, because the request is due only when the moment has ended.
        const size_t asked = InterstitialRequests();
        // Taps the control directly, so that the card can be examined while it is still up.
        game.Tap(In(CheckArea, right ? "Button" : "Wrong"));
        ASSERT_TRUE(game.IsShown("Praise"));
        // The list is already the active page beneath the card.
        EXPECT_EQ(game.ActivePage(), 1);
        EXPECT_EQ(game.IsShown("Praise/Panel/Image/Stars"), right);
        EXPECT_EQ(game.IsShown("Praise/Panel/Image/Title"), right);
        EXPECT_EQ(game.IsShown("Praise/Panel/Image/Picture"), right);
        EXPECT_EQ(game.Label("Praise/Panel/Image/Line"),
                  right ? fmt::format("en {}", ScreenText::PraiseLine)
                        : fmt::format("en {}", ScreenText::NotRightLine));
        EXPECT_EQ(game.Label("Praise/Panel/Image/Continue"),
                  fmt::format("en {}", ScreenText::PraiseContinue));
        const auto* chime = game.Get("Praise").GetComponent<engine::AudioSource>();
        EXPECT_EQ(chime->IsPlaying(), right);
        if (right) {
            EXPECT_EQ(game.Label("Praise/Panel/Image/Title"), fmt::format("en {}", ScreenText::PraiseTitle));
            // The four moves and the start point.
            EXPECT_EQ(game.Get("Praise/Panel/Image/Picture")
                          .GetComponent<engine::UILineRenderer>()
                          ->Points()
                          .size(),
                      5u);
        }
        game.StepFrames(5);
        EXPECT_EQ(InterstitialRequests(), asked) << "nothing is asked for during the moment";
        if (byContinue) {
            game.Tap("Praise/Panel/Image/Continue");
        } else {
            // The cast drops less than one frame. The five frames stepped above and the extra
            // tenth of a second more than make up for it, so the moment is over by then.
            game.StepFrames(
                static_cast<int>((PraiseMoment::Seconds + 0.1) / GameScreenHarness::FrameSeconds));
        }
        EXPECT_FALSE(game.IsShown("Praise"));
        // The fourth report of a run offers the rate page instead of an ad.
        EXPECT_TRUE(InterstitialRequests() == asked + 1 || game.IsShown("Page_7"));
        game.StepFrames(5);
        // Closes whatever came after the moment, so that the next pass does not begin beneath it.
        if (game.IsShown("TestAd")) game.Tap("TestAd/SafeArea/Close");
        if (game.IsShown("Page_7")) game.Tap("Page_7/Panel/Image/Later");
    }
}

// The back key answers the card on top as its own control does, and a swipe leaves the page beneath alone.
TEST_F(Report, TheBackKeyGoesOnFromThePraiseAndCancelsTheGateAndASwipeMovesNothingBeneath) {
    // Both halves follow one pattern: open a card, swipe, press back. The swipe may change neither
    // card nor page, and the back key may remove the card but not leave the page.
    Launch();
    OpenBoard(0);
    game.Tap(In(CheckArea, "Button"));
    ASSERT_TRUE(game.IsShown("Praise"));
    game.Swipe(20, 300);
    EXPECT_TRUE(game.IsShown("Praise"));
    EXPECT_EQ(game.ActivePage(), 1);
    game.PressBack();
    EXPECT_FALSE(game.IsShown("Praise"));
    EXPECT_EQ(game.ActivePage(), 1) << "the back key went on from the praise, not back a page";
    game.StepFrames(5);
    if (game.IsShown("TestAd")) game.Tap("TestAd/SafeArea/Close");

    game.Tap("HeadLineButton");
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/RateGame");
    ASSERT_TRUE(game.IsShown("Gate"));
    game.Swipe(20, 300);
    EXPECT_TRUE(game.IsShown("Gate"));
    EXPECT_EQ(game.ActivePage(), 5);
    game.PressBack();
    EXPECT_FALSE(game.IsShown("Gate"));
    EXPECT_EQ(game.ActivePage(), 5) << "the back key cancelled the gate, not the settings page";
    // Leaving the gate by the back key must not go on to what lies behind it, so nothing has been
    // opened.
    EXPECT_TRUE(game.Shell().Opened.empty());
}

TEST_F(Report, APictureIsScaledAndCentredToFillThePraisesBox) {
    // Three cells right, then one up: a picture 3 wide and 1 high in a box of 60 x 60.
    const std::vector<engine::Vector2> points = PraiseMoment::PicturePoints("5302"
                                                                            "33"
                                                                            "11",
                                                                            {60, 60});
    // There is one point for the start and one per move. The wider side sets the scale, 60 / 3 =
    // 20 per cell. The height then takes 20 of the 60, and (60 - 20) / 2 = 20 is left on either
    // side, so y is 20 at the start and 40 after the move up.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].x, 0);
    EXPECT_FLOAT_EQ(points[0].y, 20);
    EXPECT_FLOAT_EQ(points[1].x, 60);
    EXPECT_FLOAT_EQ(points[2].y, 40);
}

TEST_F(Report, TheMarksOfRightReportsAreThereAfterARestart) {
    Launch();
    PlayAndReport(0, true, true);
    PlayAndReport(1, false, true);
    PlayAndReport(1, true, true);
    // Launches again on the preferences the first run left. Entry 0 has 1 from the board, entry 1
    // has 2 | 1 = 3 from both modes, and entry 2 was not reported: 130.
    Launch();
    EXPECT_EQ(UI().Get<Dictations>().GetAllStates(), "130");
    EXPECT_TRUE(game.Interactable("Page_5/CheckRemove/Button"));
    game.Tap("Page_0/Dictations");
    EXPECT_EQ(Mark(0, "B_S"), "roundChecked");
    EXPECT_EQ(Mark(0, "B_D"), "time");
    EXPECT_EQ(Mark(1, "B_S"), "roundChecked");
    EXPECT_EQ(Mark(1, "B_D"), "timeChecked");
    EXPECT_EQ(Mark(2, "B_S"), "round");
}

TEST_F(Report, TheFourthReportOfARunAsksForARatingOnceAndTheOthersShowAnAd) {
    struct Case {
        bool answeredBefore;
        std::vector<bool> ratePageAfter;
    };
    // The true at index 3 is the fourth report. Reports five to eight bring ads again, so the page
    // comes once in a run, and not at all when DontShowRatePage is 1.
    const std::vector<Case> cases{{false, {false, false, false, true, false, false, false, false}},
                                  {true, {false, false, false, false, false, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answeredBefore ? "answered before" : "never answered");
        game.Prefs().SetInt("DontShowRatePage", c.answeredBefore ? 1 : 0);
        Launch();
        // Taken after the launch, since the log may still hold the requests of the case before.
        size_t ads = InterstitialRequests();
        for (size_t report = 0; report < c.ratePageAfter.size(); ++report) {
            // Even indexes report right and odd ones wrong, so both kinds count towards the
            // fourth.
            PlayAndReport(0, true, report % 2 == 0);
            const bool rated = game.IsShown("Page_7");
            EXPECT_EQ(rated, c.ratePageAfter[report]) << "report " << report + 1;
            // The rate page takes the place of the ad: a report that shows the page must not ask
            // for an ad as well.
            EXPECT_EQ(InterstitialRequests(), ads + (rated ? 0 : 1)) << "report " << report + 1;
            ads = InterstitialRequests();
            if (rated) game.Tap("Page_7/Panel/Image/Later");
        }
    }
}

} // namespace
