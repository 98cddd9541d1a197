#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

TEST(FramePacer, WaitsForTheRestOfEachFrameOnAFixedBeat) {
    engine::FramePacer pacer;
    EXPECT_NEAR(pacer.SecondsToWait(0.0, 50), 0.020, 1e-9);
    // A frame that took 5 ms waits 15 ms; the beat stays at 20 ms steps.
    EXPECT_NEAR(pacer.SecondsToWait(0.025, 50), 0.015, 1e-9);
    EXPECT_NEAR(pacer.SecondsToWait(0.059, 50), 0.001, 1e-9);
    // Slightly late: no wait, and the next frame is still due on the beat.
    EXPECT_EQ(pacer.SecondsToWait(0.085, 50), 0.0);
    EXPECT_NEAR(pacer.SecondsToWait(0.090, 50), 0.010, 1e-9);
}

TEST(FramePacer, FarBehindStartsANewBeatInsteadOfRushing) {
    engine::FramePacer pacer;
    pacer.SecondsToWait(0.0, 60);
    // A half-second stall: the next frame gets its full period, not a burst of catch-up frames.
    EXPECT_NEAR(pacer.SecondsToWait(0.5, 60), 1.0 / 60, 1e-9);
    EXPECT_NEAR(pacer.SecondsToWait(0.5 + 1.0 / 60, 60), 1.0 / 60, 1e-9);
}
