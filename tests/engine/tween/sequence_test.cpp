/*
 * Checks sequences, which play tweens, pauses and callbacks one after another on a manager stepped
 * by hand. Steps are appended to a sequence made by the manager, and each frame moves the time on
 * and then updates the manager. Callbacks record their name and frame number, so one list of
 * events shows both the order and the timing. The later tests cover killing, real time, destroyed
 * targets and who owns an appended tween.
 */
#include "engine/scene/game_object.h"
#include "engine/tween/tween_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using engine::testing::TweenTest;
using Events = std::vector<std::string>;

namespace {

// Adds an event log and a frame counter to the shared fixture. Only Step and Steps advance the
// counter; calling Frame directly leaves it alone, and events would then carry a stale number.
struct SequenceTest : TweenTest {
    Events events;
    int frame = 0;

    // Records which frame a step ran in, counting frames from 1.
    std::function<void()> Mark(std::string name) {
        // The frame number is read when the callback runs, not when Mark is called, so a callback
        // built before the first step still reports the right frame.
        return [this, name = std::move(name)] { events.push_back(name + "@" + std::to_string(frame)); };
    }
    void Step(double seconds) {
        // Counted before the update, so that callbacks running inside the first update report
        // frame 1.
        ++frame;
        Frame(seconds);
    }
    void Steps(int count, double seconds) {
        for (int step = 0; step < count; ++step) Step(seconds);
    }
};

} // namespace

// A sound's own source is removed by an interval of the clip's length followed by a callback.
TEST_F(SequenceTest, CallbackAfterAnIntervalRunsOnTheFrameThatTimeIsReached) {
    struct Case {
        float interval;
        double frameLength;
        int expectedFrame;
    };
    // Sixty frames of 1/60 must count as a full second despite rounding, not slip to frame 61. An
    // interval that ends between frames waits for the next one: 0.25 s at 0.1 s a frame fires on
    // frame 3. A zero interval still waits for the first update.
    for (const auto& [interval, frameLength, expectedFrame] : std::vector<Case>{
             {0.3f, 0.1, 3}, {0.5f, 0.125, 4}, {1.0f, 1.0 / 60, 60}, {0.25f, 0.1, 3}, {0, 0.1, 1}}) {
        SCOPED_TRACE(interval);
        int firedFrame = 0;
        int frames = 0;
        tweens.CreateSequence().AppendInterval(interval).AppendCallback([&] { firedFrame = frames; });
        // The three extra frames let a late callback show up with its own frame number, and a
        // repeated one overwrite the right number.
        while (frames < expectedFrame + 3) {
            ++frames;
            Frame(frameLength);
        }
        EXPECT_EQ(firedFrame, expectedFrame);
    }
}

TEST_F(SequenceTest, StepsRunInOrderAtTheirTimes) {
    Sequence& sequence = tweens.CreateSequence();
    sequence.AppendCallback(Mark("begin"))
        .Append(TweenValue(1, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("tween")))
        .AppendInterval(0.25f)
        .AppendCallback(Mark("first"))
        .AppendCallback(Mark("second"))
        .OnComplete(Mark("done"));
    // The tween's 0.5 and the interval's 0.25; callbacks take no time.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);

    Step(0.125);
    EXPECT_EQ(value, 0.25f);
    Steps(3, 0.125);
    EXPECT_EQ(value, 1.0f);
    // Frame 5 is at 0.625 s, inside the interval, so nothing new may be recorded.
    Step(0.125);
    EXPECT_EQ(events, (Events{"begin@1", "tween@4"}));
    Step(0.125);
    // At 0.75 s the two callbacks run in the order they were appended, and the sequence's own
    // completion comes after them in the same frame.
    EXPECT_EQ(events, (Events{"begin@1", "tween@4", "first@6", "second@6", "done@6"}));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(SequenceTest, TimePastAStepCarriesIntoTheNextSoNothingDrifts) {
    tweens.CreateSequence()
        .AppendInterval(0.15f)
        .AppendCallback(Mark("a"))
        .AppendInterval(0.15f)
        .AppendCallback(Mark("b"))
        .AppendInterval(0.15f)
        .AppendCallback(Mark("c"));
    Steps(6, 0.1);
    // At 0.15, 0.30 and 0.45 s; restarting each interval at a frame edge would give frames 2, 4 and 6.
    EXPECT_EQ(events, (Events{"a@2", "b@3", "c@5"}));
}

TEST_F(SequenceTest, TweenReadsItsStartWhenTheSequenceReachesIt) {
    tweens.CreateSequence()
        .Append(TweenValue(1, 0.25f).SetEase(Ease::Linear))
        .Append(TweenValue(3, 0.5f).SetEase(Ease::Linear));
    Steps(2, 0.25);
    // Halfway from 1 to 3 is 2. Had the start been read when the tween was appended, it would be 0
    // and the value 1.5.
    EXPECT_EQ(value, 2.0f) << "the second tween starts from 1, where the first left the value";
    Step(0.25);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(SequenceTest, JoinedTweenPlaysAlongsideThePreviousStep) {
    float other = 0;
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(TweenValue(1, 0.5f).SetEase(Ease::Linear))
        .Join(tweens.To([&] { return other; }, [&](float next) { other = next; }, 1.0f, 1)
                  .SetEase(Ease::Linear))
        .AppendCallback(Mark("after"));
    // A joined tween starts with the step before it, so the pair lasts as long as the longer one,
    // max(0.5, 1), and not the sum.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Step(0.25);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(other, 0.25f);
    Steps(2, 0.25);
    EXPECT_TRUE(events.empty()) << "the callback waits for the longer of the two";
    Step(0.25);
    EXPECT_EQ(events, (Events{"after@4"}));
}

TEST_F(SequenceTest, KillStopsTheRestOrRunsItInOrder) {
    struct Case {
        bool complete;
        float expectedValue;
        Events expectedEvents;
    };
    // The kill comes 0.25 s in, halfway through the tween. Without completing, the value stays at
    // 0.5 and nothing more runs; with completing, the rest runs inside Kill, so those events still
    // carry frame 1.
    for (const auto& [complete, expectedValue, expectedEvents] : std::vector<Case>{
             {false, 0.5f, {"begin@1"}},
             {true, 1.0f, {"begin@1", "tween@1", "middle@1", "end@1", "done@1"}},
         }) {
        SCOPED_TRACE(complete);
        // The cases share one fixture, so what the previous one left behind is cleared first.
        value = 0;
        events.clear();
        frame = 0;
        const TweenHandle handle =
            tweens.CreateSequence()
                .AppendCallback(Mark("begin"))
                .Append(TweenValue(1, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("tween")))
                .AppendCallback(Mark("middle"))
                .AppendInterval(1)
                .AppendCallback(Mark("end"))
                .OnComplete(Mark("done"))
                .Handle();
        Step(0.25);
        tweens.Kill(handle, complete);
        EXPECT_FALSE(tweens.IsActive(handle));
        EXPECT_EQ(value, expectedValue);
        // Two more seconds outlast the 1.25 s the sequence had left, so a step that survived the
        // kill would show.
        Steps(8, 0.25);
        EXPECT_EQ(value, expectedValue);
        EXPECT_EQ(events, expectedEvents);
    }
}

TEST_F(SequenceTest, CallbackThatKillsItsOwnSequenceLeavesEachStepRunOnce) {
    struct Case {
        bool complete;
        Events expectedEvents;
    };
    for (const Case& test : std::vector<Case>{
             {false, {"killer@1"}},
             {true, {"killer@1", "next@1", "last@1", "done@1"}},
         }) {
        const bool complete = test.complete;
        SCOPED_TRACE(complete);
        events.clear();
        frame = 0;
        // Declared before the sequence because the callback captures it by reference. It is
        // assigned by the time the first Step runs that callback.
        TweenHandle handle;
        handle = tweens.CreateSequence()
                     .AppendCallback([&, complete] {
                         Mark("killer")();
                         // When completing, the remaining steps run inside this call while the
                         // sequence is still in its own update. That update must not run them
                         // again once the callback returns.
                         tweens.Kill(handle, complete);
                     })
                     .AppendCallback(Mark("next"))
                     .AppendInterval(0.5f)
                     .AppendCallback(Mark("last"))
                     .OnComplete(Mark("done"))
                     .Handle();
        Steps(4, 0.25);
        EXPECT_EQ(events, test.expectedEvents);
        EXPECT_EQ(tweens.Count(), 0u);
    }
}

TEST_F(SequenceTest, RealClockSequenceRunsAtTimeScaleZero) {
    tweens.CreateSequence().AppendInterval(0.5f).AppendCallback(Mark("scaled"));
    // SetRealTime applies to the whole sequence although it comes last in the chain: the interval
    // before it also runs on the real clock and ends on frame 2.
    tweens.CreateSequence().AppendInterval(0.5f).AppendCallback(Mark("real")).SetRealTime();
    time.TimeScale = 0;
    Steps(4, 0.25);
    EXPECT_EQ(events, (Events{"real@2"}));
}

TEST_F(SequenceTest, TweenOfADestroyedObjectIsSkippedAndTheSequenceGoesOn) {
    auto panel = std::make_unique<GameObject>("Panel");
    int writes = 0;
    tweens.CreateSequence()
        .Append(tweens.To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 0.5f).SetTarget(*panel))
        .AppendCallback(Mark("after"));
    Step(0.25);
    ASSERT_EQ(writes, 1);
    // The tween is half done here. Its setter must not run again, but the sequence itself has no
    // target and keeps playing.
    panel.reset();
    Steps(2, 0.25);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(events, (Events{"after@2"}));
}

TEST_F(SequenceTest, AppendedTweenBelongsToTheSequence) {
    Tween& tween = TweenValue(1, 0.5f);
    const TweenHandle tweenHandle = tween.Handle();
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(tween);
    // Appending takes the tween off the manager's own list, so its old handle no longer names a
    // playing tween and it is not updated twice.
    EXPECT_FALSE(tweens.IsActive(tweenHandle));
    EXPECT_EQ(tweens.Count(), 1u) << "only the sequence plays on its own";
    EXPECT_THROW(tweens.CreateSequence().Append(tween), std::logic_error) << "a tween joins one sequence";

    // One update starts the sequence, and from then on its steps are fixed: appending a callback
    // or a tween throws.
    Step(0.125);
    EXPECT_THROW(sequence.AppendCallback(Mark("late")), std::logic_error);
    Tween& late = TweenValue(5, 1);
    EXPECT_THROW(sequence.Append(late), std::logic_error);
    // The refusal has to come before the tween is taken over, or it would belong to nobody and
    // stop.
    EXPECT_TRUE(tweens.IsActive(late.Handle())) << "a refused tween keeps playing on its own";
}
