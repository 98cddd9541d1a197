/*
 * Checks that a PlayingSound owns the sound it stands for: moving hands the sound on, and
 * assigning over the handle or letting it go out of scope stops it. It also checks that the device
 * ignores an outdated voice and that a missing clip gives null and a log line.
 */
#include "engine/audio/audio_fixture.h"
#include "engine/base/log.h"

using engine::PlayingSound;

namespace {

using PlayingSoundTest = AudioFixture;

} // namespace

TEST_F(PlayingSoundTest, ReplacingOrDroppingAHandleStopsItsSound) {
    // The sound loops, so it cannot run out during the test; only its handle can end it.
    PlayingSound first = audio->Play(*click, 1, 1, true);
    PlayingSound moved = std::move(first);
    EXPECT_FALSE(first.IsPlaying()); // NOLINT(bugprone-use-after-move): the moved-from handle is the point
    EXPECT_TRUE(moved.IsPlaying());

    moved = audio->Play(*music, 1, 1, true);
    EXPECT_TRUE(Voice(0).Stopped);
    EXPECT_TRUE(moved.IsPlaying());
    { PlayingSound scoped = audio->Play(*click, 1, 1, true); }
    EXPECT_TRUE(Voice(2).Stopped);
    EXPECT_EQ(device->PlayingCount(), 1u);
}

TEST_F(PlayingSoundTest, OldVoiceCannotTouchTheSoundThatFollowedIt) {
    // Points at index 0, where the next sound lands, but with a number that sound does not carry.
    const engine::AudioVoice stale{0, 99};
    PlayingSound sound = audio->Play(*click, 0.5f, 1, false);
    device->Stop(stale);
    device->SetVolume(stale, 1);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(Voice(0).Volume, 0.5f);
    EXPECT_FALSE(device->IsPlaying(stale));
}

TEST_F(PlayingSoundTest, ClipsComeFromTheDeviceAndAMissingOneIsLogged) {
    EXPECT_EQ(click->Name(), "click");
    EXPECT_DOUBLE_EQ(click->Length(), ClickLength);

    engine::LogCapture log;
    EXPECT_EQ(audio->LoadClip("missing"), nullptr);
    EXPECT_TRUE(log.Contains("\"missing\""));
}
