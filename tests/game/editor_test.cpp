/*
 * Plays the drawing editor by its buttons, keys and swipes and checks the markers, the line, the
 * counter and the recorded moves. A drawing has two phases: the arrows first move the start
 * marker, and after it is confirmed they move the pen and record moves. One button serves both
 * phases, confirming in the first and undoing in the second, and an undo with no moves left
 * returns to the first. The later tests cover leaving the editor through its warning, opening it
 * afresh and steering it by keyboard.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/sections/dictation_creation.h"
#include "game_screen_test.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using DictationCreation = GameManager::GameUI::DictationCreation;
using engine::Key;

// The same button confirms the start point and takes back moves. Its icon tells which of the two
// applies: roundChecked while placing, undo while drawing.
constexpr const char* undoButton = "Page_9/Pad/UndoDone";
constexpr const char* undoIcon = "Page_9/Pad/UndoDone/Icon";
constexpr const char* finishButton = "Page_9/Finish/DoneButton";
constexpr const char* counter = "Page_9/Finish/Count";
constexpr const char* pen = "Page_9/Grid/Markers/Point";
constexpr const char* startMarker = "Page_9/Grid/Markers/StartPoint";
// The editor's status texts in the fixture's English table: placing the start point, then drawing.
constexpr const char* placingText = "en 27";
constexpr const char* drawingText = "en 28";

using GridPoint = std::pair<int, int>;

// The helpers are public because the case tables call them through an EditorTest reference. A test
// body is a member of a derived class and could not reach protected members through a reference to
// the base.
class EditorTest : public GameScreenTest {
  public:
    // Leaves the tests on the open editor with the start point at (0, 0) and not yet confirmed.
    void SetUp() override {
        LaunchAgainIn("01");
        game.Tap("Page_0/Create");
    }

    // -- what the player does, also for the steps of case tables

    void Press(int side) { game.Tap("Page_9/Pad/Side " + std::to_string(side)); }
    // Takes one digit per press. Sides run clockwise from 1, which is up: 3 is right, 5 down and 7
    // left, and the even ones are the diagonals between them, so "12" goes up and then up and
    // right.
    void Press(const std::string& sides) {
        for (char side : sides) Press(side - '0');
    }
    void Undo() { game.Tap(undoButton); }
    // Confirms the start point where it lies.
    void Confirm() { Undo(); }

    // Finds the grid point by trying all 21 * 21 places and comparing with where the editor would
    // put a marker. The exact comparison of floats relies on the marker having been placed with
    // the same MarkerPosition values.
    GridPoint At(const char* marker) {
        const engine::Vector3 local = engine::RectTransform::Of(game.Get(marker)).LocalPosition();
        for (int x = -10; x <= 10; ++x)
            for (int y = -10; y <= 10; ++y) {
                const engine::Vector2 place = DictationCreation::MarkerPosition(x, y);
                if (local.x == place.x && local.y == place.y) return {x, y};
            }
        // The failure does not stop the test, so a point outside the grid is returned, which
        // cannot equal an expected one.
        ADD_FAILURE() << marker << " is off the grid at " << local.x << ", " << local.y;
        return {99, 99};
    }
    GridPoint Pen() { return At(pen); }

    std::vector<engine::Vector2> Line() {
        return game.Get("Page_9/Grid/UILineCreator/Line").GetComponent<engine::UILineRenderer>()->Points();
    }
    // Expects the start point as the first entry, so a drawing of n moves has n + 1 points. The
    // line has its own conversion from grid to screen, apart from the markers' one.
    std::vector<engine::Vector2> LineThrough(const std::vector<GridPoint>& points) {
        std::vector<engine::Vector2> line;
        for (auto [x, y] : points) line.push_back(DictationCreation::LinePoint(x, y));
        return line;
    }

    // The recorded moves in `instruction` have three states: no value while the start point is
    // being placed, an empty string once it is confirmed, and then one digit per move.
    DictationCreation& Editor() { return UI().Get<DictationCreation>(); }
};

TEST_F(EditorTest, OpensOnAnEmptyGridPlacingTheStartPointInTheMiddle) {
    EXPECT_EQ(game.ActivePage(), 9);
    EXPECT_EQ(game.Label(counter), "0/500");
    EXPECT_EQ(game.Label("Page_9/CreationInfo"), placingText);
    EXPECT_EQ(At(startMarker), GridPoint(0, 0));
    EXPECT_EQ(game.Sprite(startMarker), "round");
    EXPECT_EQ(game.Sprite(undoIcon), "roundChecked");
    EXPECT_FALSE(game.IsShown(pen));
    EXPECT_FALSE(game.Interactable(finishButton));
    EXPECT_TRUE(Line().empty());
}

TEST_F(EditorTest, WhilePlacingTheStartPointTheArrowsMoveOnlyTheStartMarker) {
    Press("3311");
    EXPECT_EQ(At(startMarker), GridPoint(2, 2));
    EXPECT_EQ(game.Label(counter), "0/500");
    EXPECT_FALSE(game.Interactable(finishButton));
    EXPECT_FALSE(game.IsShown(pen));
    EXPECT_TRUE(Line().empty());

    const std::string face = game.Sprite(undoButton);
    Confirm();
    EXPECT_EQ(game.Sprite(undoButton), face) << "the button's face stays, its icon changes";
    EXPECT_TRUE(game.IsShown(pen));
    EXPECT_EQ(Pen(), GridPoint(2, 2));
    EXPECT_EQ(game.Sprite(startMarker), "point");
    EXPECT_EQ(game.Sprite(undoIcon), "undo");
    EXPECT_EQ(game.Label("Page_9/CreationInfo"), drawingText);
    // From (2, 2) side 1 leads to (2, 3) and side 2 to (3, 4). The start marker has to stay behind
    // now that the pen moves.
    Press("12");
    EXPECT_EQ(At(startMarker), GridPoint(2, 2)) << "the start stays once confirmed";
    EXPECT_EQ(Pen(), GridPoint(3, 4));
    EXPECT_EQ(game.Label(counter), "2/500");
    EXPECT_EQ(Line(), LineThrough({{2, 2}, {2, 3}, {3, 4}}));
}

TEST_F(EditorTest, TenMovesReachTheBorderAndTheEleventhChangesNothing) {
    Confirm();
    for (int press = 0; press < 10; ++press) Press(1);
    EXPECT_EQ(Pen(), GridPoint(0, 10));
    EXPECT_EQ(game.Label(counter), "10/500");
    Press(1);
    EXPECT_EQ(Pen(), GridPoint(0, 10));
    EXPECT_EQ(game.Label(counter), "10/500");
    // The blocked eleventh press must not be recorded either, or the moves would no longer match
    // the pen and the line.
    EXPECT_EQ(Editor().instruction, std::string(10, '1'));
    EXPECT_EQ(Line().size(), 11u);
}

TEST_F(EditorTest, ADiagonalIsBlockedWhenEitherCoordinateWouldLeaveTheGrid) {
    struct Case {
        GridPoint from;
        int side;
        bool moves;
    };
    // (10, 0) is on the right border, (10, 10) and (-10, -10) are corners.
    for (auto [from, side, moves] : std::vector<Case>{{{10, 0}, 2, false},
                                                      {{10, 0}, 1, true},
                                                      {{10, 0}, 4, false},
                                                      {{10, 0}, 8, true},
                                                      {{10, 10}, 2, false},
                                                      {{10, 10}, 8, false},
                                                      {{10, 10}, 4, false},
                                                      {{10, 10}, 6, true},
                                                      {{-10, -10}, 6, false},
                                                      {{-10, -10}, 4, false},
                                                      {{-10, -10}, 2, true}}) {
        // Opening the editor again, as the main page's button does, starts a new drawing.
        game.Game().ChangeMenu(7);
        // The start point walks to `from` within the grid, and is confirmed there.
        const auto [toX, toY] = from;
        // Walks one axis after the other from (0, 0): for (-10, -10) that is ten presses of 7 and
        // then ten of 5. Moves made while placing are not counted, so the counter is still 0 at
        // `from`.
        for (int step = 0; step < std::abs(toX); ++step) Press(toX > 0 ? 3 : 7);
        for (int step = 0; step < std::abs(toY); ++step) Press(toY > 0 ? 1 : 5);
        // Stops the test here if the walk went wrong, since the blocked side depends on the exact
        // starting place.
        ASSERT_EQ(At(startMarker), from);
        Confirm();
        Press(side);
        EXPECT_EQ(game.Label(counter), moves ? "1/500" : "0/500") << side << " from " << toX << ", " << toY;
        if (!moves) {
            EXPECT_EQ(Pen(), from) << side << " from " << toX << ", " << toY;
        }
    }
}

TEST_F(EditorTest, TheFinishButtonWorksExactlyWhileTheFigureIsClosed) {
    Press("3311");
    Press(1);
    Confirm();
    std::vector<bool> closed;
    // From the start (2, 3) the pen goes to (3, 3), (3, 4), (2, 4) and back to (2, 3), so the
    // figure is closed after the fourth move and not before.
    for (int side : {3, 1, 7, 5}) {
        Press(side);
        closed.push_back(game.Interactable(finishButton));
    }
    EXPECT_EQ(closed, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Pen(), GridPoint(2, 3));
    Undo();
    EXPECT_FALSE(game.Interactable(finishButton));
    Press(5);
    ASSERT_TRUE(game.Interactable(finishButton));
    game.Tap(finishButton);
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));
    // Here each move is written as a count and a direction: the sides 3, 1, 7, 5 become 13, 11,
    // 17, 15.
    EXPECT_EQ(Editor().optimizedInstruction, "13111715");
}

TEST_F(EditorTest, UndoTakesBackMovesThenTheConfirmedStartPoint) {
    Press(3);
    Confirm();
    Press("12");
    Undo();
    EXPECT_EQ(Pen(), GridPoint(1, 1));
    EXPECT_EQ(game.Label(counter), "1/500");
    EXPECT_EQ(Line(), LineThrough({{1, 0}, {1, 1}}));
    Undo();
    EXPECT_EQ(Pen(), GridPoint(1, 0)) << "back on the start point";
    EXPECT_EQ(game.Label(counter), "0/500");
    EXPECT_EQ(game.Label("Page_9/CreationInfo"), drawingText);
    EXPECT_FALSE(game.Interactable(finishButton)) << "no figure without a move";
    EXPECT_EQ(Editor().instruction, "");

    // No move is left to take back, so this undo reopens the placing of the start point. The
    // marker stays at (1, 0), which is why side 5 below takes it to (1, -1).
    Undo();
    EXPECT_FALSE(game.IsShown(pen));
    EXPECT_EQ(game.Label("Page_9/CreationInfo"), placingText);
    EXPECT_EQ(game.Sprite(undoIcon), "roundChecked");
    EXPECT_EQ(game.Sprite(startMarker), "round");
    EXPECT_EQ(Editor().instruction, std::nullopt);
    EXPECT_TRUE(Line().empty());
    Press(5);
    EXPECT_EQ(At(startMarker), GridPoint(1, -1)) << "the start point moves again";
    EXPECT_EQ(game.Label(counter), "0/500");
}

TEST_F(EditorTest, FiveHundredMovesFillTheDrawingAndAnUndoMakesRoomForOneMore) {
    Confirm();
    // Up and down in turn, by the buttons' own action, to the limit.
    for (int move = 0; move < DictationCreation::maxCount; ++move) game.Game().AddSide(move % 2 == 0 ? 1 : 5);
    // AddSide was called directly, without a tap, so the game gets a step before the screen is
    // read.
    game.Step();
    EXPECT_EQ(game.Label(counter), "500/500");
    // An even number of alternating moves ends on the start point, so the full drawing counts as a
    // closed figure.
    EXPECT_TRUE(game.Interactable(finishButton));
    Press(1);
    Press(3);
    EXPECT_EQ(game.Label(counter), "500/500");
    EXPECT_EQ(Pen(), GridPoint(0, 0));
    EXPECT_EQ(Line().size(), 501u);

    // The last of the 500 moves went down, so taking it back puts the pen on (0, 1). Side 3 then
    // uses the free place and ends at (1, 1), and side 5 is refused again.
    Undo();
    EXPECT_EQ(game.Label(counter), "499/500");
    EXPECT_EQ(Pen(), GridPoint(0, 1));
    Press(3);
    EXPECT_EQ(game.Label(counter), "500/500");
    EXPECT_EQ(Pen(), GridPoint(1, 1));
    Press(5);
    EXPECT_EQ(Pen(), GridPoint(1, 1));
}

// The back key and the swipe from the left edge both leave the editor, and both ask first.
const std::vector<std::pair<const char*, std::function<void(GameScreenHarness&)>>> waysOut{
    {"Esc", [](GameScreenHarness& game) { game.PressBack(); }},
    {"swipe", [](GameScreenHarness& game) { game.Swipe(20, 300); }},
};

TEST_F(EditorTest, LeavingWarnsExactlyWhileMovesAreRecorded) {
    struct Case {
        const char* name;
        std::function<void(EditorTest&)> draw;
        bool warns;
    };
    for (const auto& [name, draw, warns] : std::vector<Case>{
             {"nothing done", [](EditorTest&) {}, false},
             {"start point moved", [](EditorTest& test) { test.Press(3); }, false},
             {"start point confirmed", [](EditorTest& test) { test.Confirm(); }, false},
             {"one move",
              [](EditorTest& test) {
                  test.Confirm();
                  test.Press(1);
              },
              true},
             {"the move undone",
              [](EditorTest& test) {
                  test.Confirm();
                  test.Press(1);
                  test.Undo();
              },
              true},
             {"the start point undone too",
              [](EditorTest& test) {
                  test.Confirm();
                  test.Press(1);
                  test.Undo();
                  test.Undo();
              },
              false},
         })
        for (const auto& [way, leave] : waysOut) {
            // The name is a C string, and turning it into a std::string first is what lets + join
            // the parts.
            const std::string label = std::string(name) + ", " + way;
            game.Game().ChangeMenu(7);
            ASSERT_EQ(game.ActivePage(), 9) << label;
            draw(*this);
            leave(game);
            // With a warning the way out leads through its Yes button, without one straight to the
            // main page. Both must end on page 0 with the editor hidden, so the checks below are
            // shared.
            if (warns) {
                EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 10})) << label;
                game.Tap("Page_10/Panel/Image/Yes");
            }
            EXPECT_EQ(game.ShownPages(), std::vector<int>{0}) << label;
            EXPECT_FALSE(game.IsShown(counter)) << label;
        }
}

// "Keep drawing" goes back to the drawing as it was, however the warning came up; a swipe or a second
// Esc while the warning asks does not get past it.
TEST_F(EditorTest, TheLeaveWarningCanReturnToTheDrawingUnchanged) {
    // Works on a copy, so the header button is added for this test and the shared list stays as it
    // is.
    std::vector<std::pair<const char*, std::function<void(GameScreenHarness&)>>> ways = waysOut;
    ways.emplace_back("header button", [](GameScreenHarness& game) { game.Tap("HeadLineButton"); });
    Confirm();
    Press("12");
    for (const auto& [way, ask] : ways) {
        ask(game);
        ASSERT_EQ(game.ShownPages(), (std::vector<int>{9, 10})) << way;
        game.Swipe(20, 300);
        EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 10})) << way << ": a swipe under the warning";
        game.Tap("Page_10/Panel/Image/No");
        EXPECT_EQ(game.ShownPages(), std::vector<int>{9}) << way;
        EXPECT_EQ(game.Label(counter), "2/500") << way;
        EXPECT_EQ(Pen(), GridPoint(1, 2)) << way;
    }
    // The drawing must also still accept moves after three warnings: the counter goes from 2 to 3.
    Press(5);
    EXPECT_EQ(game.Label(counter), "3/500");
}

// With the send dialog open a swipe leaves the dialog and the drawing where they are.
TEST_F(EditorTest, ASwipeDoesNotGetPastTheSendDialog) {
    Confirm();
    // Up and down again closes the figure, without which the finish button would stay locked and
    // the dialog could not be opened.
    Press("15");
    game.Tap(finishButton);
    ASSERT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));
    game.Swipe(20, 300);
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));
    EXPECT_EQ(Editor().instruction, "15");
}

TEST_F(EditorTest, EveryOpeningStartsAFreshDrawing) {
    struct Case {
        const char* name;
        std::function<void(GameScreenHarness&)> leave;
    };
    for (const auto& [name, leave] : std::vector<Case>{
             {"after the warning",
              [](GameScreenHarness& game) {
                  game.PressBack();
                  game.Tap("Page_10/Panel/Image/Yes");
              }},
             {"by a swipe and the warning",
              [](GameScreenHarness& game) {
                  game.Swipe(10, 300);
                  game.Tap("Page_10/Panel/Image/Yes");
              }},
         }) {
        // Puts the start at (2, 0) and the pen at (2, 4), so that the values checked after
        // reopening differ from those left behind. The second round draws in the editor that the
        // first one reopened.
        Press("33");
        Confirm();
        Press("1111");
        leave(game);
        ASSERT_EQ(game.ActivePage(), 0) << name;
        EXPECT_FALSE(game.IsShown(counter)) << name;
        game.Tap("Page_0/Create");
        EXPECT_EQ(game.Label(counter), "0/500") << name;
        EXPECT_EQ(game.Label("Page_9/CreationInfo"), placingText) << name;
        EXPECT_EQ(At(startMarker), GridPoint(0, 0)) << name;
        EXPECT_EQ(game.Sprite(startMarker), "round") << name;
        EXPECT_FALSE(game.IsShown(pen)) << name;
        EXPECT_FALSE(game.Interactable(finishButton)) << name;
        EXPECT_TRUE(Line().empty()) << name;
        EXPECT_EQ(Editor().instruction, std::nullopt) << name;
    }
}

TEST_F(EditorTest, TheKeypadAndTheArrowsMoveThePenAsThePadDoes) {
    struct Case {
        Key key;
        char side;
    };
    Confirm();
    for (auto [key, side] : std::vector<Case>{{Key::Keypad8, '1'},
                                              {Key::Keypad9, '2'},
                                              {Key::Keypad6, '3'},
                                              {Key::Keypad3, '4'},
                                              {Key::Keypad2, '5'},
                                              {Key::Keypad1, '6'},
                                              {Key::Keypad4, '7'},
                                              {Key::Keypad7, '8'},
                                              {Key::Up, '1'},
                                              {Key::Right, '3'},
                                              {Key::Down, '5'},
                                              {Key::Left, '7'}}) {
        game.PressKey(key);
        // Must stop the test when there is no value, because the next line dereferences the
        // optional.
        ASSERT_TRUE(Editor().instruction) << static_cast<int>(key);
        EXPECT_EQ(*Editor().instruction, std::string(1, side)) << static_cast<int>(key);
        // Takes the move back so that the next key starts from an empty drawing at (0, 0). The
        // result must be an empty string and not a missing value, which would mean the start point
        // had been given up too.
        game.PressKey(Key::Backspace);
        EXPECT_EQ(Editor().instruction, "") << static_cast<int>(key);
    }
}

TEST_F(EditorTest, TheMiddleKeysConfirmAndUndoButNotUnderADialog) {
    game.PressKey(Key::Keypad6);
    EXPECT_EQ(At(startMarker), GridPoint(1, 0));
    game.PressKey(Key::Keypad5);
    EXPECT_TRUE(game.IsShown(pen));
    game.PressKey(Key::Up);
    game.PressKey(Key::Up);
    game.PressKey(Key::Backspace);
    EXPECT_EQ(Pen(), GridPoint(1, 1));

    game.PressBack();
    ASSERT_EQ(game.ShownPages(), (std::vector<int>{9, 10}));
    // Movement keys come first and then the undo and confirm keys; with the warning open neither
    // group may change the single recorded move.
    for (Key key : {Key::Up, Key::Keypad3}) game.PressKey(key);
    EXPECT_EQ(Editor().instruction, "1");
    for (Key key : {Key::Backspace, Key::Keypad5}) {
        game.PressKey(key);
        EXPECT_EQ(Editor().instruction, "1") << static_cast<int>(key);
    }
    EXPECT_EQ(Pen(), GridPoint(1, 1));
}

TEST_F(EditorTest, KeysDoNothingAwayFromTheEditor) {
    game.PressBack();
    ASSERT_EQ(game.ActivePage(), 0);
    const size_t clicks = game.ClicksPlayed();
    for (Key key : {Key::Up, Key::Keypad5, Key::Backspace}) game.PressKey(key);
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
    EXPECT_EQ(game.ClicksPlayed(), clicks);
    // Keypad5 reaching the hidden editor would have confirmed the start point, and Up would have
    // raised y to 1.
    EXPECT_TRUE(Editor().isStartPoint);
    EXPECT_EQ(Editor().y, 0);
}

} // namespace
