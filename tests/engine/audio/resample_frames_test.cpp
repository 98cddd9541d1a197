/*
 * Checks ResampleFrames, which changes the pitch of interleaved 16-bit samples by reading the
 * source at steps of the pitch, so a higher pitch gives fewer frames.
 */
#include "engine/audio/resample_frames.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::ResampleFrames;
using Samples = std::vector<std::int16_t>;

TEST(ResampleFrames, PitchScalesTheFrameCountAndKeepsTheFirstFrame) {
    // Stereo, 1000 frames: left rises, right falls, so a mixed-up channel shows.
    Samples stereo;
    for (int frame = 0; frame < 1000; ++frame) {
        stereo.push_back(static_cast<std::int16_t>(frame * 10));
        stereo.push_back(static_cast<std::int16_t>(-frame * 10));
    }
    struct Case {
        double pitch;
        size_t frames;
    };
    // The count is the source's divided by the pitch, as a whole number: 1000 / 1.2 = 833.3 gives
    // 833.
    for (const auto [pitch, frames] :
         {Case{2, 500}, Case{0.5, 2000}, Case{1, 1000}, Case{1.2, 833}, Case{3, 333}}) {
        const Samples resampled = ResampleFrames(stereo, 2, pitch);
        ASSERT_EQ(resampled.size(), frames * 2) << pitch;
        EXPECT_EQ(resampled[0], stereo[0]) << pitch;
        EXPECT_EQ(resampled[1], stereo[1]) << pitch;
        // Frame 10 reads the source at 10 * pitch.
        EXPECT_EQ(resampled[20], std::lround(100 * pitch)) << pitch;
        EXPECT_EQ(resampled[21], -std::lround(100 * pitch)) << pitch;
    }
}

TEST(ResampleFrames, FramesBetweenSourceFramesAreInterpolatedAndTheEndIsHeld) {
    const Samples mono{0, 100, -100, 50};
    // At pitch 0.5 the source is read at 0, 0.5, 1 and so on; 2.5 lies halfway between -100 and
    // 50, giving -25, and 3.5 is past the last frame, so 50 is held.
    EXPECT_EQ(ResampleFrames(mono, 1, 0.5), (Samples{0, 50, 100, 0, -100, -25, 50, 50}));
    // The fourth read is at 2.25: -100 + 0.25 * 150 = -62.5, rounded away from zero to -63.
    EXPECT_EQ(ResampleFrames(mono, 1, 0.75), (Samples{0, 75, 0, -63, 50}));
}

TEST(ResampleFrames, NothingToResampleGivesNothing) {
    EXPECT_TRUE(ResampleFrames(Samples{}, 2, 2).empty());
    EXPECT_TRUE(ResampleFrames(Samples{1, 2}, 0, 1).empty());
    EXPECT_TRUE(ResampleFrames(Samples{1, 2}, 1, 0).empty());
    // A single frame survives any pitch.
    EXPECT_EQ(ResampleFrames(Samples{7, -7}, 2, 3), (Samples{7, -7}));
}
