/*
 * Checks how an AudioSource turns its settings into voices on the silent device, and when those
 * voices end. A test sets up the source, calls Play or PlayOneShot, steps the world and compares
 * the recorded voices with what the source says of itself. Volume and mute reach sounds that are
 * already playing, while clip, pitch and loop wait for the next Play. Sounds end by running out,
 * by Stop, or when the source is disabled, deactivated or destroyed or loses its audio system.
 */
#include "engine/audio/audio_fixture.h"
#include "engine/base/log.h"

#include <cmath>

using engine::AudioSource;
using engine::AudioSystem;
using engine::LogCapture;

namespace {

using AudioSourceTest = AudioFixture;

} // namespace

TEST_F(AudioSourceTest, PlayStartsTheClipWithTheSourceSettingsUntilItsPitchedLengthRunsOut) {
    source->SetClip(click);
    source->SetVolume(0.5f);
    source->SetPitch(1.5f);
    source->Play();

    ASSERT_EQ(device->Voices().size(), 1u);
    EXPECT_EQ(Voice(0).Clip, "click");
    EXPECT_FLOAT_EQ(Voice(0).Volume, 0.5f);
    EXPECT_FLOAT_EQ(Voice(0).Pitch, 1.5f);
    EXPECT_FALSE(Voice(0).Loop);
    // 0.3 s at pitch 1.5 lasts 0.2 s.
    world.Step(0.15);
    EXPECT_TRUE(source->IsPlaying());
    // This makes 0.25 s in all: past the pitched length of 0.2 s but short of the plain 0.3 s, so
    // a source that ignored the pitch would fail here.
    world.Step(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClipInsteadOfLayeringIt) {
    source->SetClip(click);
    source->Play();
    world.Step(0.1);
    source->Play();

    ASSERT_EQ(device->Voices().size(), 2u);
    EXPECT_TRUE(Voice(0).Stopped);
    EXPECT_EQ(device->PlayingCount(), 1u);
    // The restarted clip runs its full length from the second Play.
    world.Step(0.25);
    // It is 0.35 s since the first Play, so the first run of 0.3 s would be over. Only a restarted
    // clip, 0.25 s in, can still be playing.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysPastItsLengthUntilStopped) {
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    world.Step(MusicLength * 3);
    EXPECT_TRUE(source->IsPlaying());

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Voice(0).Stopped);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOtherAndStopStopsThemAll) {
    source->SetClip(music);
    source->SetVolume(0.8f);
    source->SetPitch(2);
    source->Play();
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click);

    EXPECT_EQ(device->PlayingCount(), 3u);
    // A one-shot's volume is the source's times its own scale: 0.8 * 0.5 = 0.4. Without a scale it
    // plays at the source's 0.8.
    EXPECT_FLOAT_EQ(Voice(1).Volume, 0.4f);
    EXPECT_FLOAT_EQ(Voice(2).Volume, 0.8f);
    EXPECT_FLOAT_EQ(Voice(1).Pitch, 2);
    EXPECT_FALSE(Voice(1).Loop);

    // The clicks end on their own (0.15 s at pitch 2); the clip plays on.
    world.Step(0.2);
    // The music lasts 1 s at pitch 2, so it is the one sound left after 0.2 s.
    EXPECT_EQ(device->PlayingCount(), 1u);
    // Started anew so that Stop has both a clip and a one-shot to end.
    source->PlayOneShot(click);
    source->Stop();
    EXPECT_EQ(device->PlayingCount(), 0u);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
    source->PlayOneShot(click);
    EXPECT_TRUE(source->IsPlaying());
    // The extra 0.01 s steps clearly past the end, so the test does not hang on what happens at
    // the exact length.
    world.Step(ClickLength + 0.01);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeChangesReachPlayingSoundsAtOnceSoAFadeIsHeard) {
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(click, 0.5f);

    // A fade as a tween drives it: one step a frame.
    for (const float volume : {0.75f, 0.5f, 0.25f, 0.0f}) {
        source->SetVolume(volume);
        EXPECT_FLOAT_EQ(Voice(0).Volume, volume);
        // The one-shot keeps its own scale through the fade: with the source at 0.5 it plays at
        // 0.25.
        EXPECT_FLOAT_EQ(Voice(1).Volume, volume * 0.5f);
        world.Step(0.016);
    }
    // Volume 0 is silence, not an end: the looping clip goes on and could be faded in again.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeOutsideTheRangeIsHeldInsideIt) {
    struct Case {
        float set;
        float kept;
    };
    // The range is 0 to 1. NaN needs a rule of its own, since it compares false with both ends and
    // would slip through a plain clamp; it is kept as 0.
    for (const auto [set, kept] : {Case{1.5f, 1}, Case{-0.5f, 0}, Case{0.3f, 0.3f}, Case{NAN, 0}}) {
        source->SetVolume(set);
        EXPECT_FLOAT_EQ(source->Volume(), kept) << set;
    }
}

TEST_F(AudioSourceTest, MuteSilencesPlayingAndNewSoundsWithoutStoppingThem) {
    source->SetClip(music);
    source->SetVolume(0.6f);
    source->Play();
    source->SetMute(true);
    source->PlayOneShot(click);

    EXPECT_FLOAT_EQ(Voice(0).Volume, 0);
    EXPECT_FLOAT_EQ(Voice(1).Volume, 0);
    EXPECT_TRUE(source->IsPlaying());

    source->SetMute(false);
    EXPECT_FLOAT_EQ(Voice(0).Volume, 0.6f);
    // Started while muted, the one-shot still comes up at 0.6: mute hides the volume without
    // changing the setting.
    EXPECT_FLOAT_EQ(Voice(1).Volume, 0.6f);
}

TEST_F(AudioSourceTest, PitchOutsideThePlayableRangeIsPlayedAtItsNearestEnd) {
    struct Case {
        float set;
        float played;
    };
    source->SetClip(click);
    // Zero and negative pitches are raised to the minimum, and 10 is lowered to the maximum. NaN
    // has no nearest end and plays at the normal pitch of 1.
    const std::vector<Case> cases{{0, AudioSystem::MinimumPitch},
                                  {-1, AudioSystem::MinimumPitch},
                                  {10, AudioSystem::MaximumPitch},
                                  {NAN, 1},
                                  {0.7f, 0.7f}};
    for (size_t index = 0; index < cases.size(); ++index) {
        source->SetPitch(cases[index].set);
        // Play adds one voice each time round, so the case's index is also its voice's index.
        source->Play();
        EXPECT_FLOAT_EQ(Voice(index).Pitch, cases[index].played) << cases[index].set;
    }
}

TEST_F(AudioSourceTest, ClipPitchAndLoopSetWhilePlayingWaitForTheNextPlay) {
    source->SetClip(click);
    source->Play();
    source->SetClip(music);
    source->SetPitch(0.5f);
    source->SetLoop(true);

    EXPECT_EQ(device->PlayingCount(), 1u);
    EXPECT_EQ(Voice(0).Clip, "click");
    // The new settings leave the running click as it was, at the pitch of 1 it started with.
    EXPECT_FLOAT_EQ(Voice(0).Pitch, 1);
    source->Play();
    EXPECT_EQ(Voice(1).Clip, "music");
    EXPECT_FLOAT_EQ(Voice(1).Pitch, 0.5f);
    EXPECT_TRUE(Voice(1).Loop);
}

TEST_F(AudioSourceTest, DestroyedSourceStopsItsSoundsAtOnce) {
    struct Case {
        const char* what;
        void (*destroy)(engine::World&, AudioSource&);
    };
    const Case cases[] = {
        {"object", [](engine::World& world, AudioSource& doomed) { world.Destroy(doomed.GetGameObject()); }},
        {"component", [](engine::World& world, AudioSource& doomed) { world.Destroy(doomed); }},
    };
    for (const Case& destroyCase : cases) {
        // Each case gets a child object of its own, so destroying it leaves the fixture's speaker
        // and source alone.
        auto& doomed = speaker->CreateChild(destroyCase.what).AddComponent<AudioSource>();
        doomed.SetClip(music);
        doomed.SetLoop(true);
        doomed.Play();
        doomed.PlayOneShot(click);
        // The looping clip and the one-shot. The count is exact because the case before has
        // already silenced its own sounds.
        ASSERT_EQ(device->PlayingCount(), 2u) << destroyCase.what;

        destroyCase.destroy(world, doomed);
        // Still inside the frame: the objects are freed later, the sound must not wait for that.
        EXPECT_EQ(device->PlayingCount(), 0u) << destroyCase.what;
        // Lets the world finish the destruction before the next case starts.
        world.Step(0.016);
    }
}

TEST_F(AudioSourceTest, DisabledOrDeactivatedSourceStopsAndRefusesToPlay) {
    for (const bool deactivate : {false, true}) {
        source->SetClip(music);
        source->SetLoop(true);
        source->Play();
        if (deactivate)
            speaker->SetActive(false);
        else
            source->SetEnabled(false);
        EXPECT_FALSE(source->IsPlaying()) << deactivate;

        LogCapture log;
        source->Play();
        source->PlayOneShot(click);
        EXPECT_FALSE(source->IsPlaying()) << deactivate;
        EXPECT_TRUE(log.Contains("while it is disabled or inactive")) << deactivate;

        // Both switches are set back, whichever was turned off, so the second pass starts with a
        // source that can play.
        speaker->SetActive(true);
        source->SetEnabled(true);
    }
    // One voice from each pass: the refused Play and PlayOneShot calls never reached the device.
    EXPECT_EQ(device->Voices().size(), 2u);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipWarnsAndPlaysNothing) {
    LogCapture log;
    source->Play();
    source->PlayOneShot(nullptr);

    EXPECT_TRUE(device->Voices().empty());
    EXPECT_FALSE(source->IsPlaying());
    // One warning for each of the two calls.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("\"Speaker\" was asked to play without a clip"));
}

TEST_F(AudioSourceTest, CopyOfAPlayingSourceHasItsSettingsButNotItsSound) {
    source->SetClip(music);
    source->SetVolume(0.4f);
    source->SetPitch(1.25f);
    source->SetLoop(true);
    source->SetMute(true);
    source->Play();

    const AudioSource& copy = world.Instantiate(*source);
    // The copy refers to the same clip object, not to a second one.
    EXPECT_EQ(copy.Clip(), music);
    EXPECT_FLOAT_EQ(copy.Volume(), 0.4f);
    EXPECT_FLOAT_EQ(copy.Pitch(), 1.25f);
    EXPECT_TRUE(copy.Loop());
    EXPECT_TRUE(copy.Mute());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SourceInAWorldWithoutAudioIsSilent) {
    // Takes the system out of the world but leaves it alive in audio, so the device can still be
    // asked whether anything reached it.
    systems.TakeBack<AudioSystem>();
    source->SetClip(click);
    source->Play();
    source->PlayOneShot(click);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device->Voices().empty());
}

TEST_F(AudioSourceTest, SoundsOutlivingTheAudioSystemGoQuiet) {
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    // The system is taken from the world before it is destroyed, so the world is not left with a
    // dangling one. device is cleared because it points into audio.
    systems.TakeBack<AudioSystem>();
    device = nullptr;
    audio.reset();

    EXPECT_FALSE(source->IsPlaying());
    // The source still holds a sound whose system is gone. These calls pass if they return without
    // reaching for the freed device.
    source->SetVolume(0.2f);
    source->Stop();
}
