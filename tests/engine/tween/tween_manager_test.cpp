/*
 * Checks the life of single tweens, from creation through their frames to ending by completion, by
 * a kill or by the loss of their target. A tween reads its start through a getter, writes through
 * a setter and is named afterwards by a handle or by its target. Most tests step the shared
 * fixture by hand and compare the written values and the number of completions. The harder ones
 * call back into the manager from setters and completions while it is updating or killing. The
 * last runs the manager as a frame hook of a real world.
 */
#include "engine/scene/world.h"
#include "engine/tween/tween_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TweenTest;

namespace {

// A component without behaviour, used to show that a tween can be tied to a component as well as
// to its object.
class Panel : public Cloneable<Panel> {};

} // namespace

TEST_F(TweenTest, TweenFollowsItsCurveAndLandsExactlyOnTheEndWithOneCompletion) {
    value = 0.7f;
    int completions = 0;
    const TweenHandle handle =
        TweenValue(0.1f, 0.25f).SetEase(Ease::OutQuart).OnComplete([&] { ++completions; }).Handle();
    EXPECT_TRUE(tweens.IsActive(handle));
    EXPECT_EQ(tweens.Count(), 1u);

    Frame(0.125);
    // Out-quart at half time is 1 - 0.5^4 = 0.9375, so the value is 0.7 - 0.5625 = 0.1375.
    EXPECT_NEAR(value, 0.7f - 0.6f * 0.9375f, 1e-6f) << "out-quart at half time";
    EXPECT_EQ(completions, 0);

    // Brings the total to 0.375 s, past the 0.25 s duration, so the overshoot must be cut off at
    // the end value.
    Frame(0.25);
    EXPECT_EQ(value, 0.1f) << "the end value itself, not start + (end - start) * 1";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsActive(handle));
    EXPECT_EQ(tweens.Count(), 0u);

    // A value the tween would not write, so that any later write shows.
    value = 5;
    Frames(3, 0.125);
    EXPECT_EQ(value, 5) << "a finished tween writes nothing more";
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, VectorsAndColoursMoveComponentByComponent) {
    Vector2 position{0, 10};
    Vector3 scale{1, 1, 1};
    Color tint{0, 0, 0, 1};
    tweens.To([&] { return position; }, [&](Vector2 next) { position = next; }, Vector2{8, 2}, 1)
        .SetEase(Ease::Linear);
    tweens.To([&] { return scale; }, [&](Vector3 next) { scale = next; }, Vector3{0.5f, 0.5f, 0.5f}, 1)
        .SetEase(Ease::Linear);
    tweens.To([&] { return tint; }, [&](Color next) { tint = next; }, Color{1, 0.5f, 0, 0}, 1)
        .SetEase(Ease::Linear);

    Frame(0.25);
    // A quarter of the way, x has gone from 0 to 2 and y from 10 down to 8. The numbers are exact
    // in binary, so plain equality holds.
    EXPECT_EQ(position, (Vector2{2, 8}));
    EXPECT_EQ(scale, (Vector3{0.875f, 0.875f, 0.875f}));
    EXPECT_EQ(tint, (Color{0.25f, 0.125f, 0, 0.75f}));
    Frame(0.25);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(position, (Vector2{8, 2}));
    EXPECT_EQ(scale, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(tint, (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenTest, ScaledTweenFreezesAtTimeScaleZeroWhileRealClockTweenRuns) {
    float real = 0;
    TweenValue(1, 1).SetEase(Ease::Linear);
    tweens.To([&] { return real; }, [&](float next) { real = next; }, 1.0f, 1)
        .SetEase(Ease::Linear)
        .SetRealTime();

    time.TimeScale = 0;
    // Two frames of real time pass at scale zero: the real-clock tween reaches 0.5 while the
    // scaled one has not left its start.
    Frames(2, 0.25);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(real, 0.5f);

    time.TimeScale = 0.5f;
    Frame(0.25);
    // The scaled tween gains 0.25 * 0.5 = 0.125, and the real one the full 0.25.
    EXPECT_EQ(value, 0.125f);
    EXPECT_EQ(real, 0.75f);
}

TEST_F(TweenTest, KillStopsWhereItStandsOrCompletes) {
    struct Case {
        bool complete;
        float expectedValue;
        int expectedCompletions;
    };
    for (const auto& [complete, expectedValue, expectedCompletions] :
         std::vector<Case>{{false, 0.25f, 0}, {true, 1.0f, 1}}) {
        SCOPED_TRACE(complete);
        value = 0;
        int completions = 0;
        const TweenHandle handle =
            TweenValue(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).Handle();
        Frame(0.25);
        tweens.Kill(handle, complete);
        EXPECT_EQ(value, expectedValue);
        EXPECT_EQ(completions, expectedCompletions);
        EXPECT_FALSE(tweens.IsActive(handle));

        // Four more quarters would have carried the tween to its end had it still been playing.
        Frames(4, 0.25);
        EXPECT_EQ(value, expectedValue) << "a killed tween writes nothing more";
        EXPECT_EQ(completions, expectedCompletions);
        // The tween has already ended in both cases, so asking for completion must neither move
        // the value nor call the completion again.
        tweens.Kill(handle, true);
        EXPECT_EQ(completions, expectedCompletions) << "killing it again does nothing";
    }
}

TEST_F(TweenTest, StaleHandleKillsNothingNew) {
    const TweenHandle old = TweenValue(1, 0.25f).Handle();
    Frame(0.25);
    ASSERT_FALSE(tweens.IsActive(old));

    // Made after the old tween ended, so a handle that only named a place in a list could now
    // point at this one.
    const TweenHandle current = TweenValue(2, 1).Handle();
    tweens.Kill(old, false);
    // A default-made handle names no tween, so killing it does nothing.
    tweens.Kill(TweenHandle(), false);
    EXPECT_TRUE(tweens.IsActive(current));
    EXPECT_NE(old, current);
}

TEST_F(TweenTest, KillAllStopsOnlyThatTargetsTweens) {
    GameObject panel("Panel");
    GameObject other("Other");
    // Only the address matters: any object can serve as a target, not just a game object.
    int scrollKey = 0;
    float panelX = 0, panelY = 0, otherX = 0, scroll = 0;
    // Capturing the reference parameter binds to the caller's variable, so the returned getters
    // and setters stay usable after this call, for as long as that variable lives.
    auto to = [&](float& field) { return [&field] { return field; }; };
    auto set = [&](float& field) { return [&field](float next) { field = next; }; };
    tweens.To(to(panelX), set(panelX), 1.0f, 1).SetEase(Ease::Linear).SetTarget(panel);
    tweens.To(to(panelY), set(panelY), 1.0f, 1).SetEase(Ease::Linear).SetTarget(&panel);
    tweens.To(to(otherX), set(otherX), 1.0f, 1).SetEase(Ease::Linear).SetTarget(other);
    tweens.To(to(scroll), set(scroll), 1.0f, 1).SetEase(Ease::Linear).SetTarget(&scrollKey);
    tweens.To(to(value), set(value), 1.0f, 1).SetEase(Ease::Linear);
    Frame(0.25);

    tweens.KillAll(panel, false);
    // Five tweens less the two on panel, one of which was given the object and the other a pointer
    // to it.
    EXPECT_EQ(tweens.Count(), 3u);
    tweens.KillAll(&scrollKey, true);
    EXPECT_EQ(scroll, 1.0f);
    // An empty target matches nothing. Otherwise this would complete the tween on value, which was
    // given no target.
    tweens.KillAll(TweenTarget(), true);
    EXPECT_EQ(tweens.Count(), 2u) << "no target is not a target of the untargeted tween";

    // With the first quarter this makes a full second, so the surviving tweens end while the
    // panel's stay where they were killed.
    Frames(3, 0.25);
    EXPECT_EQ(panelX, 0.25f);
    EXPECT_EQ(panelY, 0.25f) << "a pointer to the object names the same target as the object";
    EXPECT_EQ(otherX, 1.0f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, KillAllSparesTheTweenACompletionStartsOnTheSameTarget) {
    GameObject panel("Panel");
    float follower = 0;
    // The completion runs inside KillAll and adds a tween with the very target being killed.
    TweenValue(1, 1).SetTarget(panel).OnComplete([&] {
        tweens.To([&] { return follower; }, [&](float next) { follower = next; }, 1.0f, 1)
            .SetEase(Ease::Linear)
            .SetTarget(panel);
    });
    tweens.KillAll(panel, true);
    EXPECT_EQ(value, 1.0f);
    // The one tween left is the follower. Had KillAll kept looking until no tween matched, it
    // would have ended that one as well.
    EXPECT_EQ(tweens.Count(), 1u);
    Frame(0.25);
    EXPECT_EQ(follower, 0.25f);
}

TEST_F(TweenTest, KillingFromInsideSettersAndCallbacksIsSafe) {
    float second = 0;
    std::vector<std::string> events;
    int key = 0;
    // Lasts a second, so after the first frame of 0.25 s it can only have ended because the first
    // tween's completion killed it.
    const TweenHandle secondHandle =
        tweens.To([&] { return second; }, [&](float next) { second = next; }, 1.0f, 1)
            .SetTarget(&key)
            .OnComplete([&] { events.push_back("second complete"); })
            .Handle();
    TweenValue(1, 0.25f).SetTarget(&key).OnComplete([&] {
        events.push_back("first complete");
        // Completes the second, and tries the first (already ending) again.
        tweens.KillAll(&key, true);
        events.push_back("after kill");
    });
    // A setter that kills its own tween half-way.
    float third = 0;
    // The setter needs the handle of the tween it belongs to, so the handle is declared first,
    // captured by reference and filled in before the first frame calls the setter.
    TweenHandle thirdHandle;
    thirdHandle = tweens
                      .To([&] { return third; },
                          [&](float next) {
                              third = next;
                              // Completing writes the end value through this same setter, so 1.0
                              // arrives while the write of 0.5 is still under way and Kill is
                              // called once more from inside itself. That inner call must find the
                              // tween already ending.
                              if (next >= 0.5f) tweens.Kill(thirdHandle, true);
                          },
                          1.0f, 1)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { events.push_back("third complete"); })
                      .Handle();
    // A setter that stops its own tween, without completing, on the very write that ends it.
    float fourth = 0;
    TweenHandle fourthHandle;
    fourthHandle = tweens
                       .To([&] { return fourth; },
                           [&](float next) {
                               fourth = next;
                               // The kill comes between the final write and the completion, so the
                               // manager has to look again after the setter returns before it
                               // calls OnComplete.
                               if (next == 1.0f) tweens.Kill(fourthHandle, false);
                           },
                           1.0f, 0.5f)
                       .OnComplete([&] { events.push_back("fourth complete"); })
                       .Handle();

    Frame(0.25);
    // "after kill" comes last because the second tween's completion runs inside the KillAll call,
    // not at some later point.
    EXPECT_EQ(events, (std::vector<std::string>{"first complete", "second complete", "after kill"}));
    EXPECT_EQ(second, 1.0f);
    EXPECT_FALSE(tweens.IsActive(secondHandle));

    Frame(0.25);
    EXPECT_EQ(third, 1.0f) << "completing from inside the setter jumps to the end";
    EXPECT_EQ(events.back(), "third complete");
    EXPECT_EQ(tweens.Count(), 0u);
    // One more frame would reveal a completion that had been left pending and was called twice.
    Frame(0.25);
    EXPECT_EQ(std::count(events.begin(), events.end(), "third complete"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "fourth complete"), 0)
        << "stopped, so never completed";
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsMovingOnTheNextOne) {
    float follower = 0;
    TweenValue(1, 0.25f).OnComplete([&] {
        tweens.To([&] { return follower; }, [&](float next) { follower = next; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear);
    });
    Frame(0.25);
    // The finished tween is gone and the follower has taken its place, so the count is one again.
    EXPECT_EQ(tweens.Count(), 1u);
    EXPECT_EQ(follower, 0) << "this frame's time had passed before the follower was made";
    Frame(0.25);
    // One whole frame of 0.25 s out of 0.5 s.
    EXPECT_EQ(follower, 0.5f);
}

TEST_F(TweenTest, ZeroDurationTweenEndsOnTheNextUpdate) {
    int completions = 0;
    TweenValue(3, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0);
    // No time passes at all. Zero elapsed over a zero duration has no usable quotient, so the end
    // has to be decided without dividing.
    Frame(0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
}

// A button shrinks while pressed and springs back on release: the release kills the press tween where it
// stands and the new tween starts from there.
TEST_F(TweenTest, NewTweenAfterKillingTheOldOneContinuesFromWhereItStands) {
    GameObject panel("Panel");
    Vector3 scale{1, 1, 1};
    auto get = [&] { return scale; };
    auto set = [&](Vector3 next) { scale = next; };

    tweens.To(get, set, Vector3{0.92f, 0.92f, 0.92f}, 0.15f).SetEase(Ease::OutQuart).SetTarget(panel);
    // Half of 0.15 s, where out-quart stands at 0.9375; the scale is then 1 - 0.08 * 0.9375 =
    // 0.925.
    Frame(0.075);
    const float pressed = 1 - 0.08f * 0.9375f;
    ASSERT_NEAR(scale.x, pressed, 1e-6f);

    tweens.KillAll(panel, false);
    // The start is the present scale, 0.925. Half of 0.2 s later out-cubic stands at 0.875, giving
    // 0.925 + 0.075 * 0.875 = 0.990625.
    tweens.To(get, set, Vector3{1, 1, 1}, 0.2f).SetEase(Ease::OutCubic).SetTarget(panel);
    EXPECT_NEAR(scale.x, pressed, 1e-6f) << "killing without completing leaves the scale as it stands";
    Frame(0.1);
    EXPECT_NEAR(scale.x, pressed + (1 - pressed) * 0.875f, 1e-6f) << "out-cubic from the pressed scale";
    Frame(0.1);
    EXPECT_EQ(scale, (Vector3{1, 1, 1}));
}

TEST(TweenInWorld, TweenOfADestroyedObjectIsDroppedWithoutCompleting) {
    World world{std::make_unique<ManualClock>()};
    TweenManager tweens(world.Time());
    // The world does not know this manager, so the hook is what makes each Step update the tweens.
    world.AddFrameHook(FramePhase::Tweens, [&] { tweens.Update(); });
    world.RegisterScreen("s", [](Scene& scene) { scene.CreateRoot("Button").AddComponent<Panel>(); });
    world.LoadScreen("s");
    GameObject& button = *world.Find("Button");
    Panel& panel = *button.GetComponent<Panel>();

    float alpha = 1;
    int writes = 0, completions = 0;
    auto get = [&] { return alpha; };
    auto set = [&](float next) {
        alpha = next;
        ++writes;
    };
    const TweenHandle onObject =
        tweens.To(get, set, 0.0f, 1).SetTarget(button).OnComplete([&] { ++completions; }).Handle();
    const TweenHandle onComponent =
        tweens.To(get, set, 0.0f, 1).SetTarget(&panel).OnComplete([&] { ++completions; }).Handle();
    world.Step(0.25);
    // Both tweens share one setter, so a single frame counts two writes.
    ASSERT_EQ(writes, 2);

    world.Destroy(button);
    // Checked before the next step: the tweens must count as gone from the moment of the
    // destruction, not from the following update.
    EXPECT_FALSE(tweens.IsActive(onObject));
    EXPECT_FALSE(tweens.IsActive(onComponent));
    EXPECT_EQ(tweens.Count(), 0u);
    // Completing would normally write the end value and call OnComplete; with the target gone it
    // must do neither.
    tweens.Kill(onObject, true);
    world.StepFrames(4, 0.25);
    EXPECT_EQ(writes, 2) << "nothing is written to a destroyed object, not even by completing";
    EXPECT_EQ(completions, 0);
}
