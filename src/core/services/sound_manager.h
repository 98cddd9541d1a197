#pragma once

#include "core/modules/module_instance.h"
#include "core/services/simple_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/base/object.h"
#include "engine/routine/frame_routine.h"

#include <string_view>

// Plays short sounds, either as one-shots on one shared source or each on a source of its own that goes
// when its clip has played; fades the music out; stops everything. Some forms honour the player's sound
// setting and some do not, as each says. The sources sit on the manager's own object.
class SoundManager final : public VeltorCore::ModuleInstance<SoundManager> {
  public:
    static constexpr std::string_view ClassName = "SoundManager";

    // Authored on the manager's object.
    void SetMusicTransitionTime(float seconds) { musicTransitionTime = seconds; }
    void SetSoundSource(engine::AudioSource* source) { soundSource = source; }
    void SetMusicSource(engine::AudioSource* source) { musicSource = source; }
    float MusicTransitionTime() const { return musicTransitionTime; }
    engine::AudioSource* SoundSource() const { return soundSource.Get(); }
    engine::AudioSource* MusicSource() const { return musicSource.Get(); }

    // A one-shot on the shared source at `pitch`, whatever the sound setting.
    void PlaySimpleSound(const SimpleSound& simpleSound, float pitch);
    // A one-shot on the shared source at a pitch drawn from the sound's range; silent when sound is off.
    void PlaySimpleSound(const SimpleSound& simpleSound);
    // The sound on a new source of its own at `pitch`; silent when sound is off.
    void PlayCreateSound(const SimpleSound& simpleSound, float pitch);
    // The sound on a new source of its own at a pitch drawn from its range, whatever the sound setting.
    void PlayCreateSound(const SimpleSound& simpleSound);

    // Fades the music to silence over the transition time of game time and stops it once that many real
    // seconds have passed. Start it on the manager: world.StartRoutine(manager, manager.SmoothMusicFade()).
    engine::FrameRoutine SmoothMusicFade();
    // Stops every audio source on the manager's object, the sounds on their own sources too.
    void StopAllSounds();

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Init() override;

  private:
    static constexpr std::string_view prefix = "[Sound Manager]";

    // The player's sound setting, read from the player data at the time of the call.
    static bool IsSoundOn();
    static float RandomPitch(const SimpleSound& simpleSound);
    static bool HasClip(const SimpleSound& simpleSound);
    void PlayOneShot(const SimpleSound& simpleSound, float pitch);
    void PlayOnNewSource(const SimpleSound& simpleSound, float pitch);

    float musicTransitionTime = 0;
    engine::ObjectRef<engine::AudioSource> soundSource;
    engine::ObjectRef<engine::AudioSource> musicSource;
};
