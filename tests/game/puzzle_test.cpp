/*
 * Plays the puzzle mode from a seeded random source and checks its timing, its decoys, its
 * readability and the ways out of it. The fixture launches a small catalogue of its own, then the
 * tests open a slot, start it and step game time in tenths of a second, one clock tick each. The
 * progress slider is the common yardstick: it tells which move is shown, so a test can match the
 * blocks and the word to the instruction string, or wait for the next move. Tests about random
 * choices sweep several seeds and collect what came up, to prove that the whole range was met. The
 * last test uses another fixture and reaches the puzzle through the list.
 */
#include "engine/math/colour_difference.h"
#include "engine/math/contrast.h"
#include "engine/services/std_random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/content/colour_help.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/shots/contrast_check.h"
#include "game_screen_test.h"
#include "play_test.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using GameState = GameManager::GameUI::GameState;

// Slot 0: counts 3, 12 and 1; slot 1: 0, 9 and 10; slot 2: a count read as 20; slot 3: 24 moves whose
// counts run through 0, 1, 5, 12 and 35 in every direction.
std::vector<std::string> Catalogue() {
    // The first four characters come before the moves; from index 4 on, each pair is a count
    // character and a direction digit from 1 to 8. Letters carry the counts on past 9: A is 10, C
    // is 12, K is 20 and Z is 35.
    std::string long_ = "5302";
    const std::string longCounts = "015CZ";
    // Five counts against eight directions share no common factor, so the 24 pairs all differ: k =
    // 0 gives count 0 in direction 1, while k = 8 gives count C in direction 1.
    for (int k = 0; k < 24; ++k) long_ += {longCounts[k % longCounts.size()], static_cast<char>('1' + k % 8)};
    // Neighbouring literals without a comma join into one string: 530233C517 holds the pairs 33,
    // C5 and 17. Adding a comma between them would shift every later slot.
    return {"53023"
            "3C517",
            "5302"
            "0192A3",
            "5302K4", long_};
}

class Puzzle : public PlayTest {
  protected:
    void SetUp() override {
        // Set before the launch, so the game already has the seeded source when it starts.
        game.UseRandom(random);
        LaunchWith(Catalogue());
    }

    // Its value is the number of the move on show, counted from 1, and 0 when no move is running.
    // Its maximum is the number of moves.
    engine::Slider& Progress() { return *UI().Get<GameManager::GameUI::GO>().puzzleSlider; }
    GameState& State() { return UI().Get<GameState>(); }
    std::string Block(int b) { return fmt::format("{}/PuzzlePanel/ColorBlocks/{}", Panel, b); }

    // On from the start to just past the puzzle clock's first tick and then half a tick more, so that each
    // further tenth of a second of game time is one tick. Gives the ticks counted so far.
    int AlignToTicks() {
        // Twenty steps of 0.01 cover two ticks' time, so a clock that never starts ends the loop
        // and fails the check below instead of hanging.
        for (int wait = 0; wait < 20 && game.Game().timer == 0; ++wait) game.Step(0.01);
        EXPECT_EQ(game.Game().timer, 1);
        // Resting halfway between two ticks leaves a margin of 0.05 on either side, so rounding in
        // the sums of 0.1 cannot push a tick into the neighbouring step.
        game.Step(0.05);
        return 1;
    }

    // The ticks after the start at which the display moved on, the last one the end with the check
    // controls.
    std::vector<int> TicksOfEachChange(int limit) {
        std::vector<int> changes;
        float shown = Progress().Value();
        // Counting goes on from the tick that AlignToTicks has already used up. The limit ends the
        // loop if the check controls never appear.
        for (int tick = AlignToTicks() + 1; tick <= limit && !game.IsShown(CheckArea); ++tick) {
            game.Step(0.1);
            // At the end the slider drops to 0 and the check controls appear; testing both in one
            // condition records that as a single change.
            if (Progress().Value() != shown || game.IsShown(CheckArea)) changes.push_back(tick);
            shown = Progress().Value();
        }
        return changes;
    }

    engine::StdRandom random{7};
};

TEST_F(Puzzle, EachMoveLastsTwoTicksACellAndTwentyMoreTenMoreFromCountTen) {
    struct Case {
        int slot;
        int moves;
        std::vector<int> changes;
    };
    // A move of count c lasts 2c + 20 ticks, and 10 more from c = 10. Slot 0 has 3, 12 and 1, so
    // 26, 54 and 22; slot 1 has 0, 9 and 10, so 20, 38 and 50; slot 2 has 20, so 70. The list
    // holds running totals, since ticks are counted from the start.
    const std::vector<Case> cases{
        {0, 3, {26, 26 + 54, 26 + 54 + 22}}, {1, 3, {20, 20 + 38, 20 + 38 + 50}}, {2, 1, {70}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("slot {}", c.slot));
        OpenPuzzle(c.slot);
        EXPECT_EQ(State().mode, 0) << "the start panel starts nothing";
        StartPuzzle();
        EXPECT_EQ(State().mode, 2);
        EXPECT_EQ(Progress().MaxValue(), c.moves);
        EXPECT_EQ(Progress().Value(), 1) << "the first move comes at once";
        EXPECT_TRUE(game.IsShown(In(Panel, "PuzzleModeButtons/Reset")));
        EXPECT_FALSE(game.IsShown(In(Panel, "StartB")));
        EXPECT_EQ(TicksOfEachChange(500), c.changes);
        EXPECT_TRUE(game.IsShown(CheckArea));
        EXPECT_EQ(Progress().Value(), 0);
        EXPECT_FALSE(game.IsShown(In(Panel, "PuzzleModeButtons/Reset")));
        EXPECT_TRUE(game.IsShown(In(Panel, "PuzzlePanel"))) << "the last move stays to be seen";
        // The end of the last move does not reset the mode; going back does, as checked below.
        EXPECT_EQ(State().mode, 2);
        game.PressBack();
        EXPECT_EQ(State().mode, 0);
    }
}

TEST_F(Puzzle, EveryStepHidesTheTrueMoveInTheBlockTheWordNames) {
    const std::string instructions = Catalogue()[3];
    const auto& palette = State().Puzzle.color;
    const auto& arrows = game.Game().arrow;
    // A colour outside the palette gives the palette's size as its index, which the checks for
    // less than 8 then catch.
    auto paletteIndex = [&](engine::Color colour) {
        return static_cast<int>(std::find(palette.begin(), palette.end(), colour) - palette.begin());
    };
    // Gathers the wrong counts shown beside a true count of 0, where the lower bound of 1 cuts the
    // range short.
    std::set<int> wrongCounts0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // Reseeding before the puzzle opens gives each round its own run of draws, and the seed in
        // the trace is enough to repeat it.
        random = engine::StdRandom(seed);
        OpenPuzzle(3);
        StartPuzzle();
        std::string previousWord;
        for (int step = 0; step < 24; ++step) {
            SCOPED_TRACE(fmt::format("step {}", step));
            // The loop must stay in step with the game, because the characters read below are
            // picked by step. An assertion stops the test before later steps compare the wrong
            // move.
            ASSERT_EQ(Progress().Value(), step + 1);
            // Skips the four leading characters: step 1 reads its count at index 6 and its
            // direction at index 7.
            const char countDigit = instructions[4 + 2 * step];
            const int count = GameState::CharToIntExtend(countDigit);
            // Direction digits start at 1 and the arrow list at 0, so digit 1 takes the first
            // arrow.
            const std::string& trueArrow = arrows[instructions[5 + 2 * step] - '1'];
            const std::string word = game.Label(In(Panel, "PuzzlePanel/String"));
            const std::vector<std::string>& words = UI().Get<GameManager::GameUI::Localization>().colorText;
            // The position of the word among the colour names is compared with palette positions
            // below, so both lists must keep the same order.
            const int named = static_cast<int>(std::find(words.begin(), words.end(), word) - words.begin());
            ASSERT_LT(named, 8) << word;
            EXPECT_NE(word, previousWord);
            previousWord = word;

            std::array<int, 3> colours{};
            std::vector<int> trueBlocks;
            for (int b = 0; b < 3; ++b) {
                colours[b] = paletteIndex(game.Get(Block(b)).GetComponent<engine::Image>()->GetColor());
                ASSERT_LT(colours[b], 8) << "block " << b;
                const std::string shown = game.Label(Block(b) + "/Text");
                const std::string arrow = game.Sprite(Block(b) + "/Arrow");
                EXPECT_NE(std::find(arrows.begin(), arrows.end(), arrow), arrows.end());
                // The block painted in the named colour must carry the true count and arrow; the
                // other blocks go on to the decoy checks.
                if (colours[b] == named) {
                    trueBlocks.push_back(b);
                    EXPECT_EQ(shown, GameState::CharToIntStrExtend(countDigit));
                    EXPECT_EQ(arrow, trueArrow);
                    continue;
                }
                // A decoy's count lies from 2 below to 3 above the true one, is never the true one
                // and is at least 1. For 12 that allows 10, 11, 13, 14 and 15; for 0 just 1, 2 and
                // 3.
                const int wrong = std::stoi(shown);
                EXPECT_GE(wrong, 1);
                EXPECT_NE(wrong, count);
                EXPECT_GE(wrong, count - 2);
                EXPECT_LE(wrong, count + 3);
                if (count == 0) wrongCounts0.insert(wrong);
            }
            EXPECT_EQ(std::set<int>(colours.begin(), colours.end()).size(), 3u);
            ASSERT_EQ(trueBlocks.size(), 1u);
            EXPECT_LT(trueBlocks[0], 2) << "block 2 is always a decoy";
            const int wordColour = paletteIndex(
                game.Get(In(Panel, "PuzzlePanel/String/Text")).GetComponent<engine::Text>()->GetColor());
            // Together with the next check this means that the word is written in the colour of
            // one of the two decoy blocks, never in the colour it names.
            EXPECT_NE(wordColour, named);
            EXPECT_NE(std::find(colours.begin(), colours.end(), wordColour), colours.end());

            // The longest move here, count 35, lasts 2 * 35 + 20 + 10 = 100 ticks, so 200 is ample
            // and still ends the loop if the game stalls. After the last move the check controls
            // end the wait.
            for (int tick = 0; tick < 200 && Progress().Value() == step + 1 && !game.IsShown(CheckArea);
                 ++tick)
                game.Step(0.1);
        }
        EXPECT_TRUE(game.IsShown(CheckArea));
        game.PressBack();
    }
    // Count 0 comes up in 5 of the 24 steps, with two decoys each, so 12 seeds give 120 draws. All
    // three allowed values must be among them, and nothing else.
    EXPECT_EQ(wrongCounts0, (std::set<int>{1, 2, 3}));
}

// The count, the arrow and the word are large and bold: 3:1 is their bar, in every colour of the palette.
TEST_F(Puzzle, EveryBlockAndTheWordReadInEveryColour) {
    // These sets record which palette colours were met, so that the contrast checks cannot pass
    // with a colour left untried.
    std::set<int> blockColours;
    std::set<int> wordColours;
    const auto& palette = State().Puzzle.color;
    auto paletteIndex = [&](engine::Color colour) {
        return static_cast<int>(std::find(palette.begin(), palette.end(), colour) - palette.begin());
    };
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        random = engine::StdRandom(seed);
        OpenPuzzle(3);
        StartPuzzle();
        for (int step = 0; step < 24 && !game.IsShown(CheckArea); ++step) {
            for (int b = 0; b < 3; ++b) {
                const engine::Color block = game.Get(Block(b)).GetComponent<engine::Image>()->GetColor();
                blockColours.insert(paletteIndex(block));
                const engine::Color count =
                    game.Get(Block(b) + "/Text").GetComponent<engine::Text>()->GetColor();
                const engine::Color arrow =
                    game.Get(Block(b) + "/Arrow").GetComponent<engine::Image>()->GetColor();
                EXPECT_GE(engine::ContrastRatio(count, block), engine::LargeTextContrast) << b;
                // The arrow shares the count's colour, so the ratio checked for the count holds
                // for the arrow too.
                EXPECT_EQ(arrow, count) << b;
            }
            const auto& word = *game.Get(In(Panel, "PuzzlePanel/String/Text")).GetComponent<engine::Text>();
            const engine::GameObject& chip = game.Get(In(Panel, "PuzzlePanel/String/Chip"));
            wordColours.insert(paletteIndex(word.GetColor()));
            EXPECT_GE(engine::ContrastRatio(word.GetColor(), chip.GetComponent<engine::Image>()->GetColor()),
                      engine::LargeTextContrast);
            // The chip must be wider than the word, or its ends would stand on another background
            // than the one measured above.
            EXPECT_GT(chip.GetComponent<engine::RectTransform>()->GetRect().width, word.PreferredWidth());
            std::vector<LayoutProblem> problems;
            // Goes over the game's world at this step as well and reports each problem found as a
            // failure of its own, without stopping the sweep.
            CheckContrast(game.World(), problems);
            for (const LayoutProblem& problem : problems)
                ADD_FAILURE() << problem.Object << ": " << problem.Description;
            const float shown = Progress().Value();
            for (int tick = 0; tick < 200 && Progress().Value() == shown && !game.IsShown(CheckArea); ++tick)
                game.Step(0.1);
        }
        game.PressBack();
    }
    EXPECT_EQ(blockColours.size(), 8u);
    EXPECT_EQ(wordColours.size(), 8u);
}

// Under colour help every decoy stays far from the true colour for normal, protan and deutan eyes, and
// each colour shows its shape on its block and, for the colour the word names, beside the word.
TEST_F(Puzzle, ColourHelpShowsShapesAndDrawsOnlyDecoysEveryEyeTellsApart) {
    const auto& palette = State().Puzzle.color;
    auto paletteIndex = [&](engine::Color colour) {
        return static_cast<int>(std::find(palette.begin(), palette.end(), colour) - palette.begin());
    };
    const std::array visions{engine::ColourVision::Normal, engine::ColourVision::Protan,
                             engine::ColourVision::Deutan};
    // The distance between two palette colours as the eye that separates them worst sees it: the
    // smallest CIEDE2000 difference over the three kinds of vision. The starting 1000 is just
    // larger than real distances.
    auto apart = [&](int a, int b) {
        double least = 1000;
        for (const engine::ColourVision vision : visions)
            least = std::min(least, engine::DeltaE2000(engine::ToLab(engine::SeenWith(palette[a], vision)),
                                                       engine::ToLab(engine::SeenWith(palette[b], vision))));
        return least;
    };
    // Every colour keeps enough such decoys that the two wrong blocks can always be drawn.
    for (int t = 0; t < 8; ++t) {
        int decoys = 0;
        // The condition as a whole picks 1 or 0, so this counts the colours other than t that are
        // far enough from it.
        for (int d = 0; d < 8; ++d) decoys += d != t && apart(t, d) >= ColourHelpDecoyDistance ? 1 : 0;
        EXPECT_GE(decoys, 3) << t;
        // Each colour has seven others, so at most 6 means that the rule turns at least one away
        // for every colour.
        EXPECT_LE(decoys, 6) << t;
    }
    for (const bool help : {true, false}) {
        // Stored before the puzzle opens, so that the round is drawn under this setting.
        game.Prefs().SetInt(std::string(ColourHelpKey), help ? 1 : 0);
        std::set<int> targets;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(fmt::format("help {} seed {}", help, seed));
            random = engine::StdRandom(seed);
            OpenPuzzle(3);
            StartPuzzle();
            for (int step = 0; step < 24 && !game.IsShown(CheckArea); ++step) {
                // While a move is shown, the colour drawn last is the one its word names.
                const int named = State().Puzzle.previousColor;
                targets.insert(named);
                EXPECT_EQ(game.IsShown(In(Panel, "PuzzlePanel/String/Shape")), help);
                if (help) {
                    EXPECT_EQ(game.Sprite(In(Panel, "PuzzlePanel/String/Shape")), ColourShapeSprite(named));
                }
                for (int b = 0; b < 3; ++b) {
                    const int colour =
                        paletteIndex(game.Get(Block(b)).GetComponent<engine::Image>()->GetColor());
                    EXPECT_EQ(game.IsShown(Block(b) + "/Shape"), help);
                    // Without help the distance rule does not apply, so only the absence of the
                    // shapes is checked.
                    if (!help) continue;
                    EXPECT_EQ(game.Sprite(Block(b) + "/Shape"), ColourShapeSprite(colour));
                    // The true block has the named colour itself, at distance 0, and would fail
                    // the check for decoys.
                    if (colour != named) {
                        EXPECT_GE(apart(named, colour), ColourHelpDecoyDistance) << colour;
                    }
                }
                const float shown = Progress().Value();
                for (int tick = 0; tick < 200 && Progress().Value() == shown && !game.IsShown(CheckArea);
                     ++tick)
                    game.Step(0.1);
            }
            game.PressBack();
        }
        EXPECT_EQ(targets.size(), 8u) << "every colour was named";
    }
}

TEST_F(Puzzle, TheColourHelpSwitchIsStoredAndShownInTheSettings) {
    game.Tap("Page_0/Settings");
    EXPECT_EQ(game.Sprite("Page_5/ColorHelp/Image"), "boxEmpty");
    game.Tap("Page_5/ColorHelp");
    EXPECT_EQ(game.Prefs().GetInt(std::string(ColourHelpKey)), 1);
    EXPECT_EQ(game.Sprite("Page_5/ColorHelp/Image"), "boxChecked");
    LaunchWith(Catalogue());
    // Read before the settings are opened again, so the launch itself must set the box from the
    // stored value.
    EXPECT_EQ(game.Sprite("Page_5/ColorHelp/Image"), "boxChecked");
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/ColorHelp");
    EXPECT_EQ(game.Prefs().GetInt(std::string(ColourHelpKey)), 0);
}

TEST_F(Puzzle, TheFirstWordAfterStartUpIsNeverTheFirstColour) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        random = engine::StdRandom(seed);
        // The rule concerns the first draw after start-up, so every seed needs a launch of its
        // own.
        LaunchWith(Catalogue());
        OpenPuzzle(0);
        StartPuzzle();
        EXPECT_NE(game.Label(In(Panel, "PuzzlePanel/String")), "en colour 0") << "seed " << seed;
    }
}

TEST_F(Puzzle, TheResetControlGoesBackToTheStartPanelOfTheSameDictation) {
    OpenPuzzle(0);
    StartPuzzle();
    // Slot 0 changes at ticks 26 and 80, so 40 ticks land within the second move.
    for (int tick = 0; tick < 40; ++tick) game.Step(0.1);
    ASSERT_EQ(Progress().Value(), 2);
    const size_t clicks = game.ClicksPlayed();
    game.Tap(In(Panel, "PuzzleModeButtons/Reset"));
    EXPECT_EQ(game.ActivePage(), 2);
    EXPECT_EQ(game.Label("HeadLine"), "en name 0");
    EXPECT_TRUE(game.IsShown(In(Panel, "StartB")));
    EXPECT_TRUE(game.IsShown(In(Panel, "BString")));
    EXPECT_FALSE(game.IsShown(CheckArea));
    EXPECT_FALSE(game.IsShown(In(Panel, "PuzzleModeButtons/Reset")));
    EXPECT_EQ(Progress().Value(), 0);
    EXPECT_EQ(game.Game().timer, 0);
    // Reset keeps the mode at 2, whereas the back key returns it to 0, so the mode alone does not
    // tell whether a puzzle is running.
    EXPECT_EQ(State().mode, 2);
    EXPECT_GT(game.ClicksPlayed(), clicks);
    // The whole puzzle takes 102 ticks, so a clock left running would have brought up the check
    // controls within these 150.
    for (int tick = 0; tick < 150; ++tick) game.Step(0.1);
    EXPECT_EQ(Progress().Value(), 0) << "nothing runs on the start panel";
    EXPECT_FALSE(game.IsShown(CheckArea));

    game.StepFrames(30);
    StartPuzzle();
    EXPECT_EQ(Progress().Value(), 1);
    // The same ticks as for a first play, so nothing of the interrupted run carries over.
    EXPECT_EQ(TicksOfEachChange(500), (std::vector<int>{26, 80, 102}));
}

TEST_F(Puzzle, TheBackKeyEndsThePuzzleAndReturnsToTheList) {
    OpenPuzzle(1);
    StartPuzzle();
    // The first move of slot 1 ends at tick 20, so the back key comes in the middle of the second.
    for (int tick = 0; tick < 30; ++tick) game.Step(0.1);
    game.PressBack();
    EXPECT_EQ(game.ActivePage(), 1);
    EXPECT_EQ(State().mode, 0);
    EXPECT_FALSE(game.IsShown(In(Panel, "BString")));
    EXPECT_FALSE(game.Game().puzzleMode);
    EXPECT_FALSE(State().arrayNumbers.has_value());
    OpenPuzzle(1);
    // Longer than the 108 ticks that the dictation takes in full.
    for (int tick = 0; tick < 150; ++tick) game.Step(0.1);
    EXPECT_FALSE(game.IsShown(CheckArea)) << "the ended puzzle shows no check controls later";
    EXPECT_TRUE(game.IsShown(In(Panel, "StartB")));
}

TEST_F(Puzzle, APuzzleLeftByTheSwipeRunsOnUntilAnotherDictationOpens) {
    OpenPuzzle(0);
    StartPuzzle();
    game.Swipe(20, 300);
    ASSERT_EQ(game.ActivePage(), 0);
    // The first move lasts 26 ticks, so after 30 a clock that still runs shows the second.
    for (int tick = 0; tick < 30; ++tick) game.Step(0.1);
    EXPECT_EQ(Progress().Value(), 2) << "the clock runs whatever page is shown";
    OpenPuzzle(2);
    // Long enough for the rest of the first puzzle, which takes 102 ticks in all, and for the 70
    // of slot 2, so neither may be running.
    for (int tick = 0; tick < 150; ++tick) game.Step(0.1);
    EXPECT_FALSE(game.IsShown(CheckArea));
    EXPECT_TRUE(game.IsShown(In(Panel, "StartB")));
    EXPECT_EQ(Progress().Value(), 0);
}

TEST_F(GameScreenTest, ThePuzzleButtonOnALaterListPageOpensThatDictationsStartPanel) {
    LaunchAgainIn("01");
    game.Tap("Page_0/Dictations");
    game.Tap("Page_1/Bottom Panel/Right");
    game.Tap("Page_1/Bottom Panel/Right");
    game.Tap("Page_1/DictationsList/3/B_D");
    game.StepFrames(30);
    // Two list pages on, at eight dictations a page, row 3 is number 2 * 8 + 3 = 19, counted from
    // 0.
    EXPECT_EQ(UI().Get<GameState>().activeDictation, 19);
    EXPECT_EQ(UI().Get<GameState>().mode, 0);
    EXPECT_EQ(game.Label("HeadLine"), "en name 19");
    EXPECT_TRUE(game.IsShown("Page_2/Scroll/Viewport/InstructionsPanel/StartB"));
    EXPECT_FALSE(game.IsShown("Page_2/Scroll/Viewport/InstructionsPanel/Button"));
    EXPECT_EQ(engine::RectTransform::Of(game.Get("Page_2/Scroll/Viewport/InstructionsPanel")).SizeDelta(),
              (engine::Vector2{0, 500}));
}

} // namespace
