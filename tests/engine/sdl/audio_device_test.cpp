/*
 * Checks the SDL audio device against a running mixer: WAV files become clips, clips become chunks
 * resampled per pitch, and playing one occupies a mixer channel that a voice refers to. The
 * fixture opens the device on SDL's dummy driver and writes its sounds in the format the device
 * reports. The cases then compare samples and frame counts, or ask SDL_mixer itself about volumes
 * and channels, so the device's own answers are not the only evidence. The two cases outside the
 * fixture choose the driver themselves, and must do so before they construct a device.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/sdl/audio/sdl_audio_device.h"
#include "engine/sdl/audio_scoped_driver.h"
#include "engine/sdl/audio_wav_file.h"
#include "engine/services/temp_folder.h"

#include <SDL.h>
#include <chrono>
#include <gtest/gtest.h>
#include <span>
#include <thread>

using engine::AudioClip;
using engine::LogCapture;
using engine::SdlAudioDevice;

namespace {

// Views the chunk's buffer without owning it, so the span is valid only while the chunk is.
// SDL_mixer gives the length in bytes, hence the division; the chunk must not be null.
std::span<const std::int16_t> SamplesOf(const Mix_Chunk* chunk) {
    return {reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t)};
}

// A sound folder written for the test, in the mixer's own format so the loaded samples are the file's.
class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    // The dummy driver mixes on its own thread at the real rate with no sound card, on any machine.
    ScopedAudioDriver driver{"dummy"};
    TempFolder folder;
    // Declared after the driver and the folder, so it is destroyed before them, while the driver
    // choice still holds and the sound files still exist.
    std::unique_ptr<SdlAudioDevice> device;
    // Length of ramp.wav in frames, half a second: 22050 if the device runs at 44100 Hz.
    int frames = 0;

    // The device opens first because its rate and channel count decide the format of the files.
    // They appear after its construction, so the tests rely on a sound being looked up when it is
    // loaded.
    void SetUp() override {
        device = std::make_unique<SdlAudioDevice>(folder.Path());
        ASSERT_TRUE(device->IsOpen()) << "the dummy audio driver should always open";
        frames = device->Frequency() / 2;
        WriteWav(folder.Path() / "ramp.wav", device->Frequency(), device->OutputChannels(),
                 RampSamples(frames, device->OutputChannels()));
        // A fiftieth of a second, short enough for a test to wait until it has played out.
        WriteWav(folder.Path() / "blip.wav", device->Frequency(), device->OutputChannels(),
                 RampSamples(device->Frequency() / 50, device->OutputChannels()));
    }

    // A frame holds one sample per channel, so 88200 bytes of 16-bit stereo are 44100 samples and
    // 22050 frames.
    size_t FramesOf(const Mix_Chunk* chunk) const {
        return chunk->alen / sizeof(std::int16_t) / static_cast<size_t>(device->OutputChannels());
    }
};

} // namespace

TEST_F(SdlAudioDeviceTest, GeneratedWavLoadsWithItsLength) {
    // One file in the mixer's format, one it must convert (mono at a quarter of the rate).
    WriteWav(folder.Path() / "low.wav", device->Frequency() / 4, 1, RampSamples(device->Frequency() / 8, 1));

    struct Case {
        const char* name;
        double length;
    };
    // An eighth of the rate in frames, played at a quarter of the rate, also lasts 0.5 s, so both
    // files must report the same length.
    for (const auto [name, length] : {Case{"ramp", 0.5}, Case{"low", 0.5}}) {
        const auto clip = device->LoadClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name(), name);
        // The converted file may lose a few frames to the rate converter's filter.
        EXPECT_NEAR(clip->Length(), length, 0.001) << name;
    }
    ASSERT_NE(device->LoadClip("ramp"), nullptr);
    // Pitch 1 on a file already in the mixer's format must neither drop nor add a frame.
    EXPECT_EQ(FramesOf(device->ChunkFor(*device->LoadClip("ramp"), 1)), static_cast<size_t>(frames));
}

TEST_F(SdlAudioDeviceTest, ClipsAndChunksAreLoadedOnceAndKept) {
    const auto clip = device->LoadClip("ramp");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(device->LoadClip("ramp"), clip);

    Mix_Chunk* plain = device->ChunkFor(*clip, 1);
    Mix_Chunk* pitched = device->ChunkFor(*clip, 1.5f);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(pitched, nullptr);
    EXPECT_NE(plain, pitched);
    // Making the pitched chunk must not have replaced the one for pitch 1.
    EXPECT_EQ(device->ChunkFor(*clip, 1), plain);
    // Pitches that round to the same hundredth share one resampled chunk.
    EXPECT_EQ(device->ChunkFor(*clip, 1.5f), pitched);
    // 1.503 rounds to 1.50 and finds the existing chunk; 1.51 is a hundredth of its own and gets
    // another.
    EXPECT_EQ(device->ChunkFor(*clip, 1.503f), pitched);
    EXPECT_NE(device->ChunkFor(*clip, 1.51f), pitched);
}

TEST_F(SdlAudioDeviceTest, PitchResamplesTheFramesOfTheMixerFormat) {
    const auto clip = device->LoadClip("ramp");
    ASSERT_NE(clip, nullptr);
    const auto plain = SamplesOf(device->ChunkFor(*clip, 1));
    const auto width = static_cast<size_t>(device->OutputChannels());

    struct Case {
        float pitch;
        size_t frames;
    };
    // A higher pitch walks the source faster and leaves fewer frames: from 22050, pitch 2 gives
    // 11025, pitch 0.5 gives 44100 and pitch 1.2 gives 18375.
    for (const auto [pitch, expectedFrames] :
         {Case{2, static_cast<size_t>(frames) / 2}, Case{0.5f, static_cast<size_t>(frames) * 2},
          Case{1.2f, static_cast<size_t>(std::lround(frames / 1.2))}}) {
        const Mix_Chunk* chunk = device->ChunkFor(*clip, pitch);
        ASSERT_NE(chunk, nullptr) << pitch;
        EXPECT_EQ(FramesOf(chunk), expectedFrames) << pitch;
        const auto samples = SamplesOf(chunk);
        // Frame 0 maps to source frame 0 at every pitch, so the first sample of each channel is
        // unchanged.
        for (size_t channel = 0; channel < width; ++channel)
            EXPECT_EQ(samples[channel], plain[channel]) << pitch;
    }
    // At pitch 2 every frame is the source frame twice as far in, channel by channel.
    const auto doubled = SamplesOf(device->ChunkFor(*clip, 2));
    // Frame 1000 must hold source frame 2000, which the ramp wrote as 2000 * 7 = 14000 plus the
    // channel number. That channel offset would also reveal swapped channels.
    for (const size_t frame : {1u, 10u, 1000u})
        for (size_t channel = 0; channel < width; ++channel)
            EXPECT_EQ(doubled[frame * width + channel], plain[frame * 2 * width + channel]) << frame;
}

TEST_F(SdlAudioDeviceTest, SoundsPlayStopAndEndOnTheirOwn) {
    const auto ramp = device->LoadClip("ramp");
    const auto blip = device->LoadClip("blip");
    ASSERT_NE(ramp, nullptr);
    ASSERT_NE(blip, nullptr);

    // The first value is the volume and the last the loop flag. Looping keeps the half-second ramp
    // sounding until Stop, so the checks do not race its end.
    const auto looped = device->Play(*ramp, {0.5f, 1, true});
    ASSERT_TRUE(looped);
    EXPECT_TRUE(device->IsPlaying(*looped));
    // A volume of -1 only reads the channel's level: 0.5 of the mixer's maximum of 128 is 64.
    EXPECT_EQ(Mix_Volume(looped->Channel, -1), MIX_MAX_VOLUME / 2);
    device->SetVolume(*looped, 0.25f);
    EXPECT_EQ(Mix_Volume(looped->Channel, -1), MIX_MAX_VOLUME / 4);
    device->Stop(*looped);
    EXPECT_FALSE(device->IsPlaying(*looped));

    // A 20 ms sound ends by itself as the driver consumes it.
    const auto once = device->Play(*blip, {1, 1, false});
    ASSERT_TRUE(once);
    // The deadline turns a sound that never ends into a failed check instead of a hanging test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device->IsPlaying(*once) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(device->IsPlaying(*once));
}

TEST_F(SdlAudioDeviceTest, OldVoiceLeavesTheSoundOnItsReusedChannelAlone) {
    const auto clip = device->LoadClip("ramp");
    ASSERT_NE(clip, nullptr);
    const auto first = device->Play(*clip, {1, 1, true});
    ASSERT_TRUE(first);
    device->Stop(*first);
    const auto second = device->Play(*clip, {0.5f, 1, true});
    ASSERT_TRUE(second);
    // Without a shared channel the checks below would prove nothing, so this stops the test.
    ASSERT_EQ(second->Channel, first->Channel);

    // Both calls use the stale voice and must do nothing. If they reached the channel, its volume
    // would read 128 instead of 64 and the second sound would be stopped.
    device->SetVolume(*first, 1);
    device->Stop(*first);
    EXPECT_FALSE(device->IsPlaying(*first));
    EXPECT_TRUE(device->IsPlaying(*second));
    EXPECT_EQ(Mix_Volume(second->Channel, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlAudioDeviceTest, ChannelsAreAddedAsSoundsOverlap) {
    const auto clip = device->LoadClip("ramp");
    ASSERT_NE(clip, nullptr);
    std::vector<engine::AudioVoice> voices;
    // Twenty is more than the eight channels SDL_mixer opens with, and looping keeps the early
    // sounds from freeing theirs.
    for (int index = 0; index < 20; ++index) {
        const auto voice = device->Play(*clip, {1, 1, true});
        ASSERT_TRUE(voice) << index;
        voices.push_back(*voice);
    }
    for (const auto& voice : voices) EXPECT_TRUE(device->IsPlaying(voice)) << voice.Channel;
    // With -1 this reports the number of channels and changes nothing.
    EXPECT_GE(Mix_AllocateChannels(-1), 20);
}

TEST_F(SdlAudioDeviceTest, UnreadableSoundsAreLoggedAndGiveNoClip) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // load.
    std::ofstream(folder.Path() / "damaged.wav", std::ios::binary) << "RIFF not really a wave";
    LogCapture log;
    for (const char* name : {"missing", "damaged", "../ramp", ""}) {
        // Cleared for each name, so the count of one belongs to that load alone.
        log.Clear();
        EXPECT_EQ(device->LoadClip(name), nullptr) << name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << name;
    }
}

TEST_F(SdlAudioDeviceTest, ClipNotHandedOutByThisDeviceDoesNotPlay) {
    ASSERT_NE(device->LoadClip("ramp"), nullptr);
    const AudioClip lookAlike("ramp", 0.5, 1);
    // A matching name and length are not enough: a clip built elsewhere yields no chunk, and so no
    // voice.
    EXPECT_EQ(device->ChunkFor(lookAlike, 1), nullptr);
    EXPECT_FALSE(device->Play(lookAlike, {1, 1, false}));
}

TEST_F(SdlAudioDeviceTest, AudioSourceDrivesTheMixer) {
    engine::World world(std::make_unique<engine::ManualClock>());
    // The fixture's pointer is null from here on; the mixer is reached through the audio system or
    // SDL_mixer's own functions.
    engine::AudioSystem audio(std::move(device));
    // Declared after the world and the audio system, so it is destroyed before either of them.
    const engine::SystemRegistration lentAudio = world.Register(audio);
    engine::AudioSource* source = nullptr;
    // The pointer is filled in when LoadScreen runs this builder and is null until then.
    world.RegisterScreen("screen", [&](engine::Scene& scene) {
        source = &scene.CreateRoot("Speaker").AddComponent<engine::AudioSource>();
    });
    world.LoadScreen("screen");
    // Reads the levels from the mixer in channel order, so the expected lists depend on which
    // sound took the lower channel.
    auto playingVolumes = [] {
        std::vector<int> volumes;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
        return volumes;
    };

    source->SetClip(audio.LoadClip("ramp"));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(source->Clip(), 0.5f);
    EXPECT_EQ(playingVolumes(), (std::vector<int>{128, 64}));
    // The source's volume multiplies into sounds already playing, the one-shot included: 0.5 * 128
    // = 64 and 0.5 * 0.5 * 128 = 32.
    source->SetVolume(0.5f);
    EXPECT_EQ(playingVolumes(), (std::vector<int>{64, 32}));

    world.Destroy(source->GetGameObject());
    EXPECT_TRUE(playingVolumes().empty());
}

TEST(SdlAudioDeviceFallback, WithoutASoundDeviceTheGameRunsSilent) {
    TempFolder folder;
    WriteWav(folder.Path() / "tone.wav", 22050, 2, RampSamples(22050 / 4, 2));
    const ScopedAudioDriver driver("no-such-driver");
    // Capturing starts before the device is constructed, because the message is logged during
    // construction.
    LogCapture log;
    SdlAudioDevice device(folder.Path());
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("runs silent"));

    // Clips still know their length, so whatever waits for a sound to end still works.
    const auto clip = device.LoadClip("tone");
    ASSERT_NE(clip, nullptr);
    // 22050 / 4 truncates to 5512 frames, which last 0.24998 s, within the tolerance.
    EXPECT_NEAR(clip->Length(), 0.25, 1e-4);
    EXPECT_FALSE(device.Play(*clip, {1, 1, false}));
}

TEST(SdlAudioDeviceAssets, ShippedClickLoadsFromTheSoundFolder) {
    const ScopedAudioDriver driver("dummy");
    // With no folder given, the device looks in its default sound folder.
    SdlAudioDevice device;
    const auto click = device.LoadClip("click");
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->Length(), 0.04, 0.001);
    EXPECT_NE(device.ChunkFor(*click, 1.2f), nullptr);
}

TEST_F(SdlAudioDeviceTest, SamplesMadeInMemoryAreConvertedPlayedAndFreedWithTheirClip) {
    // A spoken sentence arrives as mono at half the mixer's rate: a quarter second of it.
    const int rate = device->Frequency() / 2;
    engine::PcmSound sound{rate, 1, std::vector<std::int16_t>(static_cast<size_t>(rate / 4), 3000)};
    auto clip = device->MakeClip("speech", sound);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.25, 0.001);
    Mix_Chunk* chunk = device->ChunkFor(*clip, 1);
    ASSERT_NE(chunk, nullptr);
    // At 44100 Hz the 5512 mono frames double to about 11025; the margin of 8 allows for the
    // converter's filter.
    EXPECT_NEAR(static_cast<double>(FramesOf(chunk)), device->Frequency() / 4.0, 8);
    EXPECT_NEAR(SamplesOf(chunk)[100], 3000, 30) << "a level stays a level through the conversion";

    const auto voice = device->Play(*clip, {1, 1, false});
    ASSERT_TRUE(voice);
    EXPECT_TRUE(device->IsPlaying(*voice));
    // A clip of another device's making, even with the same handle, does not reach these samples.
    const AudioClip lookAlike("speech", 0.25, clip->Handle());
    EXPECT_EQ(device->ChunkFor(lookAlike, 1), nullptr);

    const std::uint64_t handle = clip->Handle();
    // The clip goes before its voice is stopped, so the device has to cope with samples whose clip
    // is gone while a channel may still use them. The handle was copied beforehand for the checks
    // below.
    clip.reset();
    device->Stop(*voice);
    // The next clip made sweeps the samples nobody can play any more.
    const auto next = device->MakeClip("speech", sound);
    ASSERT_NE(next, nullptr);
    // A new handle keeps a stale one from reaching the new sound's samples.
    EXPECT_NE(next->Handle(), handle);
    EXPECT_EQ(device->ChunkFor(AudioClip("speech", 0.25, handle), 1), nullptr);
}
