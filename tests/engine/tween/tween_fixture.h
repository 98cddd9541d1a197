#pragma once

#include "engine/time/game_time.h"
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

namespace engine::testing {

// A manager on a hand-stepped clock, with one float for tweens to move. Frame lengths are powers of two
// where a test needs sums of them to be exact.
struct TweenTest : ::testing::Test {
    GameTime time;
    TweenManager tweens{time};
    float value = 0;

    // One frame as the world runs it: time moves on, then the tweens.
    void Frame(double seconds) {
        time.BeginFrame(seconds);
        tweens.Update();
    }
    void Frames(int count, double seconds) {
        for (int frame = 0; frame < count; ++frame) Frame(seconds);
    }

    Tween& TweenValue(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float next) { value = next; }, end, duration);
    }
};

} // namespace engine::testing
