/*
 * Checks which sounds the sound manager plays, at what pitch and volume, and how long the sources
 * it makes live. SoundWorld boots the manager with its two fixed sources, known clip lengths and
 * scripted random numbers. A test then plays sounds and steps the world in frames of fixed length,
 * so that times can be checked to the frame. The device's voices tell what was played, while
 * OwnSources tells which extra sources are left on the manager's object.
 */
#include "core/boot_world.h"
#include "core/services/data_storage.h"
#include "core/services/simple_sound.h"
#include "core/services/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/services/scripted_random.h"
#include "engine/services/std_random.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The player data and the sound manager booted, with a shared source and a music source on the manager's
// object, clips of 0.5 s ("click"), 0.75 s ("chime") and 10 s ("music"), and dice the test scripts.
class SoundWorld : public BootWorld {
  public:
    SoundWorld() {
        // The lengths are whole numbers of frames: 0.5 s is four frames of 0.125 s and 0.75 s is
        // six.
        device->SetClipLength("click", 0.5);
        device->SetClipLength("chime", 0.75);
        device->SetClipLength("music", 10);
        soundSystems.Lend<engine::IRandom>(dice);
        auto& storage = AddModule<DataStorage>(0);
        manager = &AddModule<SoundManager>(1);
        engine::GameObject& object = manager->GetGameObject();
        // These two sources sit on the same object as the ones the manager makes later, which is
        // why OwnSources subtracts two.
        manager->SetSoundSource(&object.AddComponent<engine::AudioSource>());
        manager->SetMusicSource(&object.AddComponent<engine::AudioSource>());
        manager->SetMusicTransitionTime(1);
        booted = Boot({&storage, manager});
    }

    SimpleSound Sound(const std::string& clip, float volume = 1, SimpleSound::Range pitchRange = {}) const {
        return {audio->LoadClip(clip), volume, pitchRange};
    }
    // Goes through the booted storage instance, so it can be called only after the boot.
    void SetSoundOn(bool on) const { DataStorage::Instance().PlayerData.isSound = on; }
    // Sources the manager made for sounds of their own, still alive.
    size_t OwnSources() const {
        // Sources already marked as destroyed are skipped. The shared source and the music source
        // must both be alive, because the count is unsigned and two is taken off it.
        size_t sources = 0;
        for (const auto& component : manager->GetGameObject().Components())
            if (dynamic_cast<engine::AudioSource*>(component.get()) && !component->IsDestroyed()) ++sources;
        return sources - 2;
    }
    engine::AudioSource& Music() const { return *manager->MusicSource(); }
    void StartMusic(float volume) const {
        Music().SetClip(audio->LoadClip("music"));
        Music().SetLoop(true);
        Music().SetVolume(volume);
        Music().Play();
    }
    // Frames of an eighth of a second (exact in binary, and short enough to count whole in game time).
    void Wait(double seconds) {
        // Rounding keeps a division error from losing a frame: 0.375 s gives 3 frames. Times
        // should be multiples of the frame length to be exact.
        for (int frames = static_cast<int>(std::lround(seconds / frame)); frames > 0; --frames)
            world.Step(frame);
    }
    static constexpr double frame = 0.125;

    // Declared before soundSystems, so it is destroyed after the object that lends it to the
    // world.
    engine::ScriptedRandom dice;
    LentSystems soundSystems{world};
    SoundManager* manager = nullptr;
    bool booted = false;
};

} // namespace

TEST(SoundManager, TheSoundSettingSilencesTheRandomPitchOneShotAndTheFixedPitchOwnSourceSoundOnly) {
    struct Case {
        std::string operation;
        std::function<void(SoundManager&, const SimpleSound&)> play;
        bool obeysSetting;
    };
    const std::vector<Case> cases{
        {"one-shot at a pitch", [](SoundManager& m, const SimpleSound& s) { m.PlaySimpleSound(s, 1); },
         false},
        {"one-shot, random pitch", [](SoundManager& m, const SimpleSound& s) { m.PlaySimpleSound(s); }, true},
        {"own source at a pitch", [](SoundManager& m, const SimpleSound& s) { m.PlayCreateSound(s, 1); },
         true},
        {"own source, random pitch", [](SoundManager& m, const SimpleSound& s) { m.PlayCreateSound(s); },
         false},
    };
    for (const auto& [operation, play, obeysSetting] : cases)
        for (const bool soundOn : {true, false}) {
            SoundWorld sound;
            ASSERT_TRUE(sound.booted);
            sound.SetSoundOn(soundOn);
            // Queued for all four operations, though only the two with a random pitch need a draw.
            sound.dice.QueueFloat(1);
            play(*sound.manager, sound.Sound("click"));

            // Of the eight runs two are silent: the random one-shot and the fixed-pitch own
            // source, each with the sound off.
            const bool plays = soundOn || !obeysSetting;
            EXPECT_EQ(sound.device->Voices().size(), plays ? 1u : 0u)
                << operation << ", sound on " << soundOn;
        }
}

TEST(SoundManager, RandomPitchesAreDrawnFromTheSoundsRangeAndFixedOnesPlayAsGiven) {
    SoundWorld sound;
    // The draws are used in the order of the calls: 1.15 for the one-shot, 0.95 for the own
    // source. The third sound has a fixed pitch and takes none.
    sound.dice.QueueFloat(1.15f);
    sound.dice.QueueFloat(0.95f);
    sound.manager->PlaySimpleSound(sound.Sound("click", 0.4f, {0.9f, 1.2f}));
    const auto& voices = sound.device->Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].Volume, 0.4f);
    sound.manager->PlayCreateSound(sound.Sound("chime", 1, {0.9f, 1.2f}));
    sound.manager->PlaySimpleSound(sound.Sound("click", 0.6f), 0.8f);

    ASSERT_EQ(voices.size(), 3u);
    // A voice keeps the pitch it started with, although the shared source has since moved to 0.8.
    // Volume behaves differently, as the next check shows.
    EXPECT_FLOAT_EQ(voices[0].Pitch, 1.15f);
    // The shared source's volume reaches the one-shots it is still playing.
    EXPECT_FLOAT_EQ(voices[0].Volume, 0.6f);
    EXPECT_FLOAT_EQ(voices[1].Pitch, 0.95f);
    EXPECT_FLOAT_EQ(voices[2].Pitch, 0.8f);
    EXPECT_FLOAT_EQ(voices[2].Volume, 0.6f);
    EXPECT_FLOAT_EQ(sound.manager->SoundSource()->Pitch(), 0.8f);
}

TEST(SoundManager, TheDefaultRangeAlwaysPlaysAtPitchOneAndAReversedRangeStillDrawsBetweenItsEnds) {
    SoundWorld sound;
    // A real generator, with a fixed seed so that runs repeat, takes the place of the scripted
    // one. The registration is declared last, so it ends before the generator and the world do.
    engine::StdRandom dice(7);
    const auto lentDice = sound.world.Register<engine::IRandom>(dice);
    for (int draw = 0; draw < 20; ++draw) {
        sound.manager->PlaySimpleSound(sound.Sound("click"));
        sound.manager->PlaySimpleSound(sound.Sound("click", 1, {1.2f, 0.9f}));
    }

    const auto& voices = sound.device->Voices();
    ASSERT_EQ(voices.size(), 40u);
    // Voices come in pairs: the even index has the default range and must be exactly 1, the odd
    // one has the reversed range.
    for (size_t index = 0; index < voices.size(); index += 2) {
        EXPECT_EQ(voices[index].Pitch, 1) << index;
        EXPECT_GE(voices[index + 1].Pitch, 0.9f) << index;
        EXPECT_LE(voices[index + 1].Pitch, 1.2f) << index;
    }
}

TEST(SoundManager, OwnSourceSoundsOverlapAndEachSourceGoesAfterItsClipsLengthOfGameTime) {
    SoundWorld sound;
    sound.manager->PlayCreateSound(sound.Sound("click"), 1);
    sound.manager->PlayCreateSound(sound.Sound("chime"), 1);
    EXPECT_EQ(sound.OwnSources(), 2u);
    EXPECT_EQ(sound.device->PlayingCount(), 2u);

    // Three frames have passed, one short of the click's 0.5 s. The next wait reaches it, and the
    // last one reaches the chime's 0.75 s.
    sound.Wait(0.375);
    EXPECT_EQ(sound.OwnSources(), 2u);
    sound.Wait(0.125);
    EXPECT_EQ(sound.OwnSources(), 1u);
    sound.Wait(0.25);
    EXPECT_EQ(sound.OwnSources(), 0u);

    // The removal runs on the game's clock, so a paused game keeps the source.
    sound.manager->PlayCreateSound(sound.Sound("click"), 1);
    // With the time scale at zero the six frames below add no game time, so the 0.5 s never run
    // out.
    sound.world.Time().TimeScale = 0;
    sound.Wait(0.75);
    EXPECT_EQ(sound.OwnSources(), 1u);
}

TEST(SoundManager, TheRemovalKeepsToTheClipsLengthAtPitchOneWhateverThePitch) {
    struct Case {
        float pitch;
        bool soundingBeforeRemoval; // a low pitch is still sounding, so the removal cuts it off
    };
    // At pitch 0.5 the click sounds for 1 s, at pitch 2 for 0.25 s. After 0.375 s only the first
    // is still heard, yet both sources go at 0.5 s.
    for (const auto [pitch, soundingBeforeRemoval] : std::vector<Case>{{0.5f, true}, {2, false}}) {
        SoundWorld sound;
        sound.manager->PlayCreateSound(sound.Sound("click"), pitch);
        sound.Wait(0.375);
        EXPECT_EQ(sound.OwnSources(), 1u) << pitch;
        EXPECT_EQ(sound.device->PlayingCount(), soundingBeforeRemoval ? 1u : 0u) << pitch;
        sound.Wait(0.125);
        EXPECT_EQ(sound.OwnSources(), 0u) << pitch;
        EXPECT_EQ(sound.device->PlayingCount(), 0u) << pitch;
    }
}

TEST(SoundManager, ASoundWithoutAClipPlaysNothingAndMakesNoSource) {
    engine::LogCapture log;
    SoundWorld sound;
    // A fixed pitch needs no draw, so the dice are left unscripted. Each of the two calls logs one
    // warning.
    sound.manager->PlaySimpleSound(SimpleSound{}, 1);
    sound.manager->PlayCreateSound(SimpleSound{}, 1);

    EXPECT_TRUE(sound.device->Voices().empty());
    EXPECT_EQ(sound.OwnSources(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST(SoundManager, StopAllSoundsStopsEverySourceOnTheManagerAndOwnSourcesStillGoOnTime) {
    SoundWorld sound;
    sound.StartMusic(1);
    sound.manager->PlaySimpleSound(sound.Sound("chime"), 1);
    sound.manager->PlayCreateSound(sound.Sound("click"), 1);
    // One voice each from the music, the shared source and the own source.
    ASSERT_EQ(sound.device->PlayingCount(), 3u);

    sound.manager->StopAllSounds();
    EXPECT_EQ(sound.device->PlayingCount(), 0u);
    // Stopping silences the own source but does not remove it; that still waits for the click's
    // 0.5 s.
    EXPECT_EQ(sound.OwnSources(), 1u);
    sound.Wait(0.5);
    EXPECT_EQ(sound.OwnSources(), 0u);
}

TEST(SoundManager, TheMusicFadeSilencesTheMusicOnTheGameClockAndStopsItAfterTheTransitionInRealTime) {
    struct Case {
        float timeScale;
        bool silentWhenStopped;
    };
    // The transition lasts 1 s, or eight frames. At half speed those frames are 1 s of real time
    // but 0.5 s of game time, so the stop comes before the fade is done.
    for (const auto [timeScale, silentWhenStopped] : std::vector<Case>{{1, true}, {0.5f, false}}) {
        SoundWorld sound;
        sound.StartMusic(0.8f);
        sound.world.Time().TimeScale = timeScale;
        sound.world.StartRoutine(*sound.manager, sound.manager->SmoothMusicFade());

        sound.Wait(0.5);
        EXPECT_TRUE(sound.Music().IsPlaying()) << timeScale;
        EXPECT_GT(sound.Music().Volume(), 0) << timeScale;
        EXPECT_LT(sound.Music().Volume(), 0.8f) << timeScale;
        sound.Wait(0.5);
        EXPECT_FALSE(sound.Music().IsPlaying()) << timeScale;
        // Half speed leaves the fade half way when the real-time wait ends.
        EXPECT_EQ(sound.Music().Volume() == 0, silentWhenStopped) << timeScale;
    }
}

TEST(SoundManager, TheMusicFadeWithNoMusicPlayingEndsAtOnceAndLeavesTheVolume) {
    SoundWorld sound;
    // Sets a volume but never plays, so the fade finds nothing to do.
    sound.Music().SetVolume(0.8f);
    const engine::RoutineHandle fade =
        sound.world.StartRoutine(*sound.manager, sound.manager->SmoothMusicFade());

    // An empty handle means that the routine ended within StartRoutine, before any frame.
    EXPECT_FALSE(fade);
    // Longer than the 1 s transition, so a fade that ran after all would have changed the volume
    // by now.
    sound.Wait(1.25);
    EXPECT_FLOAT_EQ(sound.Music().Volume(), 0.8f);
}
