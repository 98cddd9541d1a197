/*
 * Tests coroutine routines that a World runs for a component: when they start, what they wait for,
 * and what ends them. Every test steps a world on a manual clock by chosen frame lengths, so the
 * expected counts are exact. The small coroutines leave their traces in counters or an event list
 * passed by reference, which the test compares between steps. A body runs up to its first wait
 * inside StartRoutine, so counters already stand at one before the first step.
 */
#include "engine/base/log.h"
#include "engine/routine/frame_routine.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

// Has no behaviour of its own; routines are started on a component and end with its object.
class Host : public Cloneable<Host> {};

// Frame lengths are powers of two so sums of them are exact and waits end on a known frame.
constexpr double Frame = 1.0 / 64;

struct RoutineTest : ::testing::Test {
    World world{std::make_unique<ManualClock>()};
    // Set by the screen's callback and owned by the world, so it is usable only after SetUp and
    // until the object is destroyed.
    Host* host = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        world.RegisterScreen("s",
                             [&](Scene& scene) { host = &scene.CreateRoot("Host").AddComponent<Host>(); });
        world.LoadScreen("s");
        world.Step(Frame);
    }
};

// Awaits whichever kind of wait the variant holds. The wait and the name are taken by value so
// that they live in the coroutine's frame; references to the caller's temporaries would dangle
// after the first suspension.
FrameRoutine Waits(std::vector<std::string>& events, RoutineWait wait, std::string name) {
    events.push_back(name + " start");
    if (auto* scaled = std::get_if<WaitSeconds>(&wait)) co_await *scaled;
    if (auto* real = std::get_if<WaitRealSeconds>(&wait)) co_await *real;
    if (std::get_if<NextFrame>(&wait)) co_await NextFrame{};
    events.push_back(name + " end");
}

// Never ends by itself, so a counter that stands still shows that the routine was stopped.
FrameRoutine Counts(int& counter) {
    while (true) {
        ++counter;
        co_await NextFrame{};
    }
}

} // namespace

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWait) {
    world.StartRoutine(*host, Waits(events, NextFrame{}, "r"));
    EXPECT_EQ(events, (std::vector<std::string>{"r start"}));
    world.Step(Frame);
    EXPECT_EQ(events.back(), "r end");
}

TEST_F(RoutineTest, ScaledWaitStopsAtTimeScaleZeroWhileRealWaitGoesOn) {
    world.StartRoutine(*host, Waits(events, WaitSeconds{0.5}, "scaled"));
    world.StartRoutine(*host, Waits(events, WaitRealSeconds{0.5}, "real"));
    world.Time().TimeScale = 0;
    // Ten frames make 1.25 s of real time, well past the real wait, while game time stands still.
    world.StepFrames(10, 0.125);
    EXPECT_EQ(std::count(events.begin(), events.end(), "real end"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "scaled end"), 0);
    world.Time().TimeScale = 1;
    world.StepFrames(3, 0.125);
    EXPECT_EQ(std::count(events.begin(), events.end(), "scaled end"), 0) << "0.375 s of game time so far";
    // The fourth frame brings game time to exactly 0.5 s.
    world.Step(0.125);
    EXPECT_EQ(std::count(events.begin(), events.end(), "scaled end"), 1);
}

TEST_F(RoutineTest, WaitEndsOnTheFirstFrameAtOrPastItsTime) {
    struct Case {
        double wait;
        double frame;
        int framesUntilEnd;
    };
    // A wait of zero still takes one frame. For 0.3 s at 0.125 s a frame, two frames reach only
    // 0.25 s, so the third ends it at 0.375 s.
    for (auto [wait, frame, framesUntilEnd] : std::vector<Case>{
             {0.0, 0.125, 1}, {0.25, 0.125, 2}, {0.3, 0.125, 3}, {1.0, 0.25, 4}, {0.01, 0.25, 1}}) {
        events.clear();
        world.StartRoutine(*host, Waits(events, WaitSeconds{wait}, "w"));
        int frames = 0;
        // The start event is already in the list, so back() is valid; the limit of 100 turns a
        // wait that never ends into a failure instead of a hang.
        while (events.back() != "w end" && frames < 100) {
            world.Step(frame);
            ++frames;
        }
        EXPECT_EQ(frames, framesUntilEnd) << wait << " s at " << frame << " s a frame";
    }
}

TEST_F(RoutineTest, StoppedByHandleAndByItsObject) {
    int first = 0;
    int second = 0;
    RoutineHandle handle = world.StartRoutine(*host, Counts(first));
    world.StartRoutine(*host, Counts(second));
    world.StepFrames(2, Frame);
    // One count at the start and one for each of the two frames.
    EXPECT_EQ(first, 3);
    world.StopRoutine(handle);
    EXPECT_FALSE(world.Routines().IsRunning(handle));
    world.StepFrames(2, Frame);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 5);

    world.Destroy(host->GetGameObject());
    world.StepFrames(2, Frame);
    EXPECT_EQ(second, 5);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    int counter = 0;
    world.StartRoutine(*host, Counts(counter));
    host->GetGameObject().SetActive(false);
    // Switched back on before any frame passes: the routine must end at the moment of deactivation
    // and not come back.
    host->GetGameObject().SetActive(true);
    world.StepFrames(3, Frame);
    EXPECT_EQ(counter, 1);
}

namespace {

// Takes the handle by reference because it is assigned only after StartRoutine returns. The first
// wait puts off its use until then.
FrameRoutine StopsItself(World& world, RoutineHandle& self, int& steps) {
    ++steps;
    co_await NextFrame{};
    ++steps;
    // The stop takes hold at the next wait, so the third count is never reached.
    world.StopRoutine(self);
    co_await NextFrame{};
    ++steps;
}

// The flag is held by reference, so the condition sees changes the test makes between steps.
FrameRoutine WaitsFor(const bool& flag, int& resumed) {
    co_await WaitUntil{[&flag] { return flag; }};
    ++resumed;
}

FrameRoutine WaitsForOwnedCondition(std::function<bool()> condition, int& resumed) {
    // Moved, not copied: a copy left in the coroutine's frame would hold the captured pointer a
    // second time and spoil the use count the test checks.
    co_await WaitUntil{std::move(condition)};
    ++resumed;
}

FrameRoutine Throws() {
    // The wait moves the throw out of StartRoutine and into a later step of the world.
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

} // namespace

TEST_F(RoutineTest, RoutineCanStopItselfThroughItsHandle) {
    int steps = 0;
    RoutineHandle handle;
    handle = world.StartRoutine(*host, StopsItself(world, handle, steps));
    world.StepFrames(3, Frame);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ConditionIsTestedOnTheNextPassNotAtStart) {
    bool flag = true;
    int resumed = 0;
    world.StartRoutine(*host, WaitsFor(flag, resumed));
    EXPECT_EQ(resumed, 0);
    world.Step(Frame);
    EXPECT_EQ(resumed, 1);

    flag = false;
    world.StartRoutine(*host, WaitsFor(flag, resumed));
    world.StepFrames(3, Frame);
    EXPECT_EQ(resumed, 1);
    flag = true;
    world.Step(Frame);
    EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, ConditionWithOwningCapturesIsReleasedOnceWhenTheRoutineEnds) {
    auto shared = std::make_shared<int>(0);
    int resumed = 0;
    world.StartRoutine(*host, WaitsForOwnedCondition([shared] { return *shared > 0; }, resumed));
    world.StepFrames(2, Frame);
    // Two owners: the test's own pointer and the one captured by the condition.
    EXPECT_EQ(shared.use_count(), 2) << "held by the waiting condition only";
    *shared = 1;
    world.Step(Frame);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndDropped) {
    LogCapture log;
    world.StartRoutine(*host, Throws());
    world.StepFrames(2, Frame);
    EXPECT_TRUE(log.Contains("routine broke"));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectDoesNotStart) {
    LogCapture log;
    int counter = 0;
    host->GetGameObject().SetActive(false);
    // The handle converts to false, and the counter stays at 0 because not even the part before
    // the first wait runs.
    EXPECT_FALSE(world.StartRoutine(*host, Counts(counter)));
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(RoutineTest, RepeatingCallFiresAtOnceThenEveryIntervalOfGameTime) {
    int calls = 0;
    RoutineHandle handle = world.InvokeRepeating(
        *host, [&] { ++calls; }, 0, 0.125);
    world.Step(0.0625);
    EXPECT_EQ(calls, 1);
    world.StepFrames(16, 0.0625);
    // 16 frames of 0.0625 s make one second, which holds 8 intervals of 0.125 s; with the first
    // call that is 9.
    EXPECT_EQ(calls, 9) << "one second of game time after the first call";
    world.Time().TimeScale = 0;
    world.StepFrames(16, 0.0625);
    EXPECT_EQ(calls, 9);
    world.Time().TimeScale = 1;
    world.StopRoutine(handle);
    world.StepFrames(16, 0.0625);
    EXPECT_EQ(calls, 9);
}

TEST_F(RoutineTest, SecondsUntilDueIsTheNearestWaitInRealSeconds) {
    constexpr double never = std::numeric_limits<double>::infinity();
    struct Case {
        RoutineWait wait;
        float timeScale;
        double due;
    };
    // Game-time waits are divided by the time scale: 0.5 s at half speed is 1 s of real time, and
    // at scale 0 never comes. Real waits ignore the scale, and a wait for the next frame reports
    // the polling interval.
    for (const auto& [wait, timeScale, due] : std::vector<Case>{
             {WaitSeconds{0.5}, 1, 0.5},
             {WaitSeconds{0.5}, 0.5f, 1.0},
             {WaitSeconds{0.5}, 0, never},
             {WaitRealSeconds{0.25}, 0, 0.25},
             {NextFrame{}, 1, RoutineScheduler::ConditionPollSeconds},
         }) {
        // A fresh world for each case, since a wait left over from an earlier one could be the
        // nearest.
        World own{std::make_unique<ManualClock>()};
        own.RegisterScreen("s", [&](Scene& scene) { host = &scene.CreateRoot("Host").AddComponent<Host>(); });
        own.LoadScreen("s");
        own.Step(Frame);
        EXPECT_EQ(own.SecondsUntilDue(), never) << "nothing waits";
        own.Time().TimeScale = timeScale;
        own.StartRoutine(*host, Waits(events, wait, "r"));
        EXPECT_DOUBLE_EQ(own.SecondsUntilDue(), due) << wait.index() << " at scale " << timeScale;
    }
}

TEST_F(RoutineTest, RestingRepeatingCallIsNotDueButStillRunsOnceItWorks) {
    bool resting = true;
    int calls = 0;
    world.InvokeRepeating(
        *host, [&] { calls += resting ? 0 : 1; }, 0.25, 0.25, [&] { return resting; });
    EXPECT_EQ(world.SecondsUntilDue(), std::numeric_limits<double>::infinity());
    resting = false;
    // The resting condition is asked anew on each query, so the call becomes due without a step in
    // between.
    EXPECT_DOUBLE_EQ(world.SecondsUntilDue(), 0.25);
    // Four frames add up to exactly 0.25 s, enough for one call, after which a full interval lies
    // ahead again.
    world.StepFrames(4, 0.0625);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(world.SecondsUntilDue(), 0.25);
}
