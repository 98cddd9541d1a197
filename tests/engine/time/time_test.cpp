/*
 * Checks game time, the stopwatch and calendar conversion on a clock that moves only when told to,
 * so that the expected times follow from the steps given.
 */
#include "engine/scene/world.h"
#include "engine/time/date_time.h"
#include "engine/time/stopwatch.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(GameTime, ScaledTimeFollowsTimeScaleAndRealTimeDoesNot) {
    World world{std::make_unique<ManualClock>()};
    world.Step(0.25);
    world.Time().TimeScale = 0.5f;
    world.Step(0.25);
    world.Time().TimeScale = 0;
    world.Step(0.25);
    const GameTime& time = world.Time();
    // Scaled time adds 0.25 * 1, 0.25 * 0.5 and 0.25 * 0, giving 0.375, while real time adds three
    // full quarters.
    EXPECT_DOUBLE_EQ(time.Time(), 0.375);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 0.75);
    EXPECT_EQ(time.FrameCount(), 3);
}

TEST(GameTime, StalledFrameCountsAsAThirdOfASecondInGameTime) {
    World world{std::make_unique<ManualClock>()};
    world.Step(5.0);
    // Only game time is capped; the real clock still counts all 5 seconds.
    EXPECT_NEAR(world.Time().Time(), 1.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(world.Time().RealtimeSinceStartup(), 5.0);
}

TEST(Stopwatch, MeasuresOnlyWhileRunning) {
    ManualClock clock;
    Stopwatch watch(clock);
    watch.Start();
    clock.Advance(1.5);
    watch.Stop();
    clock.Advance(10);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 1.5);
    watch.Start();
    clock.Advance(0.5);
    // A second Start resumes the count: 1.5 + 0.5, without the 10 seconds spent stopped.
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 2.0);
    watch.Reset();
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 0);
}

TEST(DateTime, ManualClockWallTimeMovesWithItAndRoundTrips) {
    ManualClock clock;
    EXPECT_EQ(DateTime::Utc(clock.WallTime()), (DateTime{2026, 6, 1, 12, 0, 0, 0}));
    clock.Advance(36 * 3600 + 61.25);
    // 36 hours from noon on 1 June is midnight on 3 June, and 61.25 s more gives 00:01:01.250.
    EXPECT_EQ(DateTime::Utc(clock.WallTime()), (DateTime{2026, 6, 3, 0, 1, 1, 250}));
    const DateTime local = DateTime::Local(clock.WallTime());
    // DateTime holds milliseconds, so finer digits are floored away before comparing.
    EXPECT_EQ(local.ToTimePointLocal(), std::chrono::floor<std::chrono::milliseconds>(clock.WallTime()));
}
