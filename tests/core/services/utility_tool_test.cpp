/*
 * Checks delayed, queued, conditional and sequenced actions, and the id, time, animation and
 * chance helpers, against a simulated world that advances as the tests step it. Delays, queues and
 * conditions run as routines of that world, so the tests read its frame count, real time or
 * routine count before a call and compare after stepping. A step lasts 0.25 s, which is exact in
 * binary, so action times are compared without a tolerance. The success callback of a sequence is
 * static and outlives a test, which is why the fixture clears it before and after.
 */
#include "core/core_world.h"
#include "core/modules/module_error.h"
#include "core/services/utility_tool.h"
#include "engine/base/log.h"
#include "engine/services/i_random.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using VeltorCore::AnimationClip;
using VeltorCore::ModuleManager;
using VeltorCore::UtilityTool;
using Action = UtilityTool::Action;

namespace {

// A world whose boot run has registered and completed the utility tool.
class UtilityToolTest : public testing::Test {
  protected:
    // The manager has to be built from the module list before the static start call, and the boot
    // run needs the frame that follows. A test therefore begins after frame 0 and measures frames
    // and times relative to its own start.
    UtilityToolTest() {
        UtilityTool::OnSequenceRunningSucceeded = nullptr;
        ModuleRefs modules{&core.AddModule<UtilityTool>(0)};
        ModuleManager manager(modules);
        ModuleManager::StartInitialize();
        core.StepFrames(1);
    }
    // Tests store lambdas here that refer to their own locals. A sequence that is refused or never
    // finishes leaves its callback set, and without this reset it would dangle into the next test.
    ~UtilityToolTest() override { UtilityTool::OnSequenceRunningSucceeded = nullptr; }

    double RealNow() const { return core.world.Time().RealtimeSinceStartup(); }
    long Frame() const { return core.world.Time().FrameCount(); }
    size_t Routines() { return core.world.Routines().Count(); }

    // Declared before the world, so capturing starts before the world is built and lasts until
    // after it is destroyed.
    engine::LogCapture log;
    CoreWorld core;
};

// Answers each whole-number draw with the lowest or the highest value of its range and keeps the range's
// end, so a test sees which chance was asked for.
class RecordingDice final : public engine::IRandom {
  public:
    bool AnswerHighest = true;
    std::vector<int> AskedEnds;

    int Range(int minInclusive, int maxExclusive) override {
        // Noted before the range is checked, so ends of 0 or below are recorded too.
        AskedEnds.push_back(maxExclusive);
        // An empty range answers its start: Range(0, -5) gives 0, where the highest-value formula
        // would give -6.
        if (maxExclusive <= minInclusive) return minInclusive;
        return AnswerHighest ? maxExclusive - 1 : minInclusive;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
};

} // namespace

// A delay of 0 and a call without a delay both come out as 1 s. The cases at time scale 0 and 2
// would never run, or run early, if the delay were counted in scaled time.
TEST_F(UtilityToolTest, DelayedRunsWaitRealSecondsWhateverTheTimeScale) {
    struct Case {
        std::string name;
        float timeScale;
        std::function<void(Action)> start;
        double expectedDelay;
    };
    const std::vector<Case> cases{
        {"RunWithDelay(0, a)", 1, [](Action action) { UtilityTool::RunWithDelay(0, std::move(action)); }, 1},
        {"RunWithDelay(a)", 1, [](Action action) { UtilityTool::RunWithDelay(std::move(action)); }, 1},
        {"RunWithDelay(2.5, a) at time scale 0", 0,
         [](Action action) { UtilityTool::RunWithDelay(2.5f, std::move(action)); }, 2.5},
        {"RunWithDelay(0.75, a) at time scale 2", 2,
         [](Action action) { UtilityTool::RunWithDelay(0.75f, std::move(action)); }, 0.75},
    };
    for (const auto& [name, timeScale, start, expectedDelay] : cases) {
        core.world.Time().TimeScale = timeScale;
        const double startedAt = RealNow();
        std::vector<double> runs;
        start([&] { runs.push_back(RealNow()); });
        // 16 frames are 4 s, well past the longest delay of 2.5 s, so an action that ran twice
        // would add a second entry.
        core.StepFrames(16);
        EXPECT_EQ(runs, std::vector<double>{startedAt + expectedDelay}) << name;
    }
}

// Both actions are due at 2 s. The handle is used after 1 s, and stepping goes on to 4 s, so a
// late run of the stopped action would still be counted.
TEST_F(UtilityToolTest, StoppingADelayedRunThroughItsHandlePreventsOnlyThatAction) {
    int stoppedRuns = 0;
    int keptRuns = 0;
    const engine::RoutineHandle handle = UtilityTool::RunWithDelay(2, [&] { ++stoppedRuns; });
    UtilityTool::RunWithDelay(2, [&] { ++keptRuns; });
    ASSERT_TRUE(handle);
    core.StepFrames(4);

    UtilityTool::StopRunWithDelay(handle);
    core.StepFrames(12);

    EXPECT_EQ(stoppedRuns, 0);
    EXPECT_EQ(keptRuns, 1);
}

// The overload with a delay returns an empty handle and drops the action, while the one without a
// delay throws. Stopping through an empty handle has to be harmless, as callers may pass on
// whatever they were given.
TEST(UtilityToolUnregistered, DelayedRunsNeedTheRegisteredTool) {
    CoreWorld core;
    int runs = 0;

    const engine::RoutineHandle handle = UtilityTool::RunWithDelay(0.5f, [&] { ++runs; });
    UtilityTool::StopRunWithDelay(handle);
    core.StepFrames(8);

    EXPECT_FALSE(handle);
    EXPECT_EQ(runs, 0);
    EXPECT_THROW(UtilityTool::RunWithDelay([&] { ++runs; }), VeltorCore::ModuleError);
}

// A null action is accepted at the call and reported only when it falls due: 0.5 s is two frames,
// so the first step logs nothing and the second logs one error.
TEST_F(UtilityToolTest, AMissingDelayedActionLogsTheCallStack) {
    UtilityTool::RunWithDelay(0.5f, nullptr);
    core.StepFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    core.StepFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // The line break at the end of the expected text shows that the message goes on after its
    // first line.
    EXPECT_TRUE(log.Contains("UtilityTool: a delayed action is missing\n"));
}

// One routine walks the whole queue, so the routine count rises by one and not by three. With n
// actions it ends in frame n + 1, here the fourth.
TEST_F(UtilityToolTest, AQueueRunsOneActionPerFrameFromTheNextFrameOn) {
    const long calledAt = Frame();
    const size_t routinesBefore = Routines();
    std::vector<long> frames;
    const Action record = [&] { frames.push_back(Frame()); };

    UtilityTool::RunQueue({record, record, record});
    core.StepFrames(3);
    EXPECT_EQ(frames, (std::vector<long>{calledAt + 1, calledAt + 2, calledAt + 3}));
    EXPECT_EQ(Routines(), routinesBefore + 1) << "one more frame passes after the last action";

    core.StepFrames(1);
    EXPECT_EQ(Routines(), routinesBefore);
}

// An empty queue still starts a routine, which follows the same rule: no actions, one frame.
TEST_F(UtilityToolTest, AnEmptyQueueEndsAfterOneFrame) {
    const size_t routinesBefore = Routines();
    UtilityTool::RunQueue({});
    EXPECT_EQ(Routines(), routinesBefore + 1);

    core.StepFrames(1);
    EXPECT_EQ(Routines(), routinesBefore);
}

// The condition stays true from the target frame on, and the stepping goes five frames past it, so
// a single entry proves that the action is not repeated.
TEST_F(UtilityToolTest, AConditionalActionRunsOnceInTheFirstFrameItsConditionHolds) {
    const long target = Frame() + 3;
    std::vector<long> frames;

    UtilityTool::RunAfterConditionExecuted([&] { return Frame() >= target; },
                                           [&] { frames.push_back(Frame()); });
    core.StepFrames(8);

    EXPECT_EQ(frames, std::vector<long>{target});
}

// The routine waits as long as the condition is false and ends in the frame it turns true. Unlike
// a delayed run, a null action here logs no error.
TEST_F(UtilityToolTest, AConditionalRunWithoutAnActionEndsQuietly) {
    bool open = false;
    const size_t routinesBefore = Routines();

    UtilityTool::RunAfterConditionExecuted([&] { return open; }, nullptr);
    core.StepFrames(2);
    EXPECT_EQ(Routines(), routinesBefore + 1);

    open = true;
    core.StepFrames(1);
    EXPECT_EQ(Routines(), routinesBefore);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The next action starts 1 s after the frame in which the previous one ended. An end asked for at
// 0.6 s falls on the frame at 0.75 s, so the second action starts at 1.75 s. Success is reported
// at the time the last action ends.
TEST_F(UtilityToolTest, ASequenceStartsEachActionAtAPassAfterThePreviousOneEnded) {
    // How each action ends: inside its own call (0), that many real seconds after it started, or never.
    constexpr double never = -1;
    struct Case {
        std::string name;
        std::vector<double> endAfter;
        std::vector<double> expectedStarts; // seconds after the call
        std::optional<double> expectedDone;
    };
    const std::vector<Case> cases{
        {"one action that ends at once", {0}, {0}, 0},
        {"two actions that end at once", {0, 0}, {0, 1}, 1},
        {"three actions that end at once", {0, 0, 0}, {0, 1, 2}, 2},
        {"a first action that ends 0.6 s after it started", {0.6, 0}, {0, 1.75}, 1.75},
        {"a first action that never ends", {never, 0}, {0}, std::nullopt},
    };
    for (const auto& [name, endAfter, expectedStarts, expectedDone] : cases) {
        // The cases share one running world, so times are taken relative to the call. The case
        // that never ends comes last, so no other case starts while its sequence is still waiting.
        const double calledAt = core.Now();
        std::vector<double> starts;
        std::optional<double> done;
        int succeeded = 0;
        UtilityTool::OnSequenceRunningSucceeded = [&] {
            ++succeeded;
            done = core.Now() - calledAt;
        };
        std::vector<Action> actions;
        // The end time is copied into the action because the loop variable is gone when the action
        // runs; the other captures refer to locals that last for the whole case.
        for (const double end : endAfter)
            actions.push_back([&, end] {
                starts.push_back(core.Now() - calledAt);
                if (end == 0)
                    UtilityTool::OnActionEnded();
                else if (end > 0)
                    UtilityTool::RunWithDelay(static_cast<float>(end), &UtilityTool::OnActionEnded);
            });

        UtilityTool::TryRunActionSequence(actions);
        core.StepUntil(calledAt + 4);

        EXPECT_EQ(starts, expectedStarts) << name;
        EXPECT_EQ(done, expectedDone) << name;
        EXPECT_EQ(succeeded, expectedDone ? 1 : 0) << name;
        if (expectedDone) {
            EXPECT_FALSE(UtilityTool::OnSequenceRunningSucceeded) << name << ": cleared after its call";
        }
    }
}

// The end signal names no sequence, so the older one must stop by itself: a0 runs once, b0 to b2
// run in order, and just one success is reported for the two calls.
TEST_F(UtilityToolTest, ASequenceReplacedByALongerOneStopsWithAWarning) {
    std::vector<std::string> runs;
    int succeeded = 0;
    UtilityTool::OnSequenceRunningSucceeded = [&] { ++succeeded; };
    // The returned action outlives this call, so it owns the name and the flag and refers only to
    // the list.
    const auto run = [&](std::string name, bool endsAtOnce) -> Action {
        return [&runs, name = std::move(name), endsAtOnce] {
            runs.push_back(name);
            if (endsAtOnce) UtilityTool::OnActionEnded();
        };
    };

    UtilityTool::TryRunActionSequence({run("a0", false)});
    core.StepFrames(1);
    UtilityTool::TryRunActionSequence({run("b0", false), run("b1", true), run("b2", true)});
    core.StepFrames(3);
    UtilityTool::OnActionEnded(); // b0's work is done
    // After b0 has ended, b1 follows 1 s later and b2 1 s after that, so 4 s leave time to spare.
    core.StepUntil(core.Now() + 4);

    EXPECT_EQ(runs, (std::vector<std::string>{"a0", "b0", "b1", "b2"}));
    EXPECT_TRUE(log.Contains("UtilityTool: an action sequence was replaced by a newer one and stops"));
    EXPECT_EQ(succeeded, 1);
}

// The refusal happens before any routine is started, and the success callback is not called for a
// sequence without work.
TEST_F(UtilityToolTest, AnEmptySequenceIsRefusedWithAWarning) {
    int succeeded = 0;
    UtilityTool::OnSequenceRunningSucceeded = [&] { ++succeeded; };
    const size_t routinesBefore = Routines();

    UtilityTool::TryRunActionSequence({});
    core.StepFrames(4);

    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(Routines(), routinesBefore);
    EXPECT_TRUE(log.Contains("UtilityTool: an action sequence needs at least one action"));
}

// The parts of "PanelCanvas2_35_2" are the name, the parent's name, the parent's place 2, the
// parent's 3 children directly followed by the object's own 5, and its own place 2. A root has no
// parent parts: "Root4_1" is 4 children at place 1. Places count from 0.
TEST(UtilityToolHelpers, GetIdJoinsNamesChildCountsAndPlaces) {
    CoreWorld core;
    engine::Scene& scene = *core.world.ActiveScene();
    scene.CreateRoot("First");
    engine::GameObject& root = scene.CreateRoot("Root");
    for (const char* name : {"a", "b", "c", "d"}) root.CreateChild(name);
    engine::GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.CreateChild("Header");
    canvas.CreateChild("Footer");
    engine::GameObject& panel = canvas.CreateChild("Panel");
    for (const char* name : {"p0", "p1", "p2", "Btn", "p4"}) panel.CreateChild(name);

    struct Case {
        const engine::GameObject* object;
        std::string expected;
    };
    for (const auto& [object, expected] : std::vector<Case>{
             {panel.FindChild("Btn"), "BtnPanel2_50_3"},
             {&root, "Root4_1"},
             {&panel, "PanelCanvas2_35_2"},
         })
        EXPECT_EQ(UtilityTool::GetId(*object), expected);
}

// A time ahead of now gives a negative result. The clock is the world's own, so 8 frames add
// exactly 2 s to the 90.5 s.
TEST(UtilityToolHelpers, GetSecSinceCountsFromTheGivenLocalTimeToNow) {
    CoreWorld core;
    const auto now = core.world.Clock().WallTime();
    const engine::DateTime before = engine::DateTime::Local(now - std::chrono::milliseconds(90500));
    const engine::DateTime later = engine::DateTime::Local(now + std::chrono::seconds(30));

    EXPECT_DOUBLE_EQ(UtilityTool::GetSecSince(before), 90.5);
    EXPECT_DOUBLE_EQ(UtilityTool::GetSecSince(later), -30);

    core.StepFrames(8);
    EXPECT_DOUBLE_EQ(UtilityTool::GetSecSince(before), 92.5);
}

TEST(UtilityToolHelpers, GetAnimationLengthReadsTheFirstClipOfThatName) {
    const std::vector<AnimationClip> clips{{"Open", 0.5f}, {"Close", 0.25f}, {"Open", 2.0f}};

    EXPECT_EQ(UtilityTool::GetAnimationLength(clips, "Close"), 0.25f);
    EXPECT_EQ(UtilityTool::GetAnimationLength(clips, "Open"), 0.5f);
    // Caught by hand because the message is checked as well as the type; the failure line is
    // reached only if nothing is thrown.
    try {
        UtilityTool::GetAnimationLength(clips, "open");
        ADD_FAILURE() << "a name of another case is unknown";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Unknown animation name");
    }
}

// The end of the draw is 100 / percent cut to a whole number: 40 gives 2.5 and so 2, which makes
// it a chance of one in two. At 100 the only possible draw is 0, and ends of 0 and -5 leave an
// empty range that answers 0, so these win on either setting.
TEST(UtilityToolChance, APercentageBecomesOneChanceInAWholeNumber) {
    CoreWorld core;
    RecordingDice dice;
    const auto lentDice = core.world.Register<engine::IRandom>(dice);

    struct Case {
        float percent;
        int drawEnd; // the draw is from 0 up to this, excluded; it must give 0
        bool onHighestDraw;
    };
    for (const auto& [percent, drawEnd, onHighestDraw] : std::vector<Case>{
             {50, 2, false},
             {40, 2, false},
             {30, 3, false},
             {1, 100, false},
             {100, 1, true},
             {150, 0, true},
             {-20, -5, true},
         }) {
        for (const bool highest : {true, false}) {
            dice.AnswerHighest = highest;
            // Cleared for each call, so the comparison below also proves that exactly one draw was
            // made.
            dice.AskedEnds.clear();
            EXPECT_EQ(UtilityTool::CheckProbablyUseToHundredPercent(percent), highest ? onHighestDraw : true)
                << percent << (highest ? " on the highest draw" : " on the lowest draw");
            EXPECT_EQ(dice.AskedEnds, std::vector<int>{drawEnd}) << percent;
        }
    }

    // The lowest answer would win any draw, so a false result shows that 0 % is decided without
    // the dice.
    dice.AnswerHighest = false;
    dice.AskedEnds.clear();
    EXPECT_FALSE(UtilityTool::CheckProbablyUseToHundredPercent(0));
    EXPECT_TRUE(dice.AskedEnds.empty()) << "0 % draws nothing";
}

// 40 % is expected to hit half the time because its range is cut to two values. With 20000 draws
// the standard deviation is below 0.004, so a tolerance of 0.03 practically never fails by chance.
TEST(UtilityToolChance, WithoutRegisteredDiceTheChancesComeOutAsAsked) {
    CoreWorld core;
    constexpr int draws = 20000;
    int fortyHits = 0;
    int thirtyHits = 0;
    for (int draw = 0; draw < draws; ++draw) {
        fortyHits += UtilityTool::CheckProbablyUseToHundredPercent(40);
        thirtyHits += UtilityTool::CheckProbablyUseToHundredPercent(30);
        ASSERT_FALSE(UtilityTool::CheckProbablyUseToHundredPercent(0));
        ASSERT_TRUE(UtilityTool::CheckProbablyUseToHundredPercent(100));
    }
    EXPECT_NEAR(fortyHits / static_cast<double>(draws), 0.5, 0.03);
    EXPECT_NEAR(thirtyHits / static_cast<double>(draws), 1.0 / 3, 0.03);
}
