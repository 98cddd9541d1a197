#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/playing_sound.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSystem;

// A sound emitter on a game object, played through the world's AudioSystem. Volume and mute reach the
// sounds already playing at once (so a volume tween fades them); clip, pitch and loop take effect at the
// next Play. A source that is disabled, deactivated or destroyed stops its sounds.
class AudioSource final : public Cloneable<AudioSource> {
  public:
    AudioSource() = default;
    // A copy has the settings, not the sounds.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value);

    // Starts the clip from its beginning, replacing the clip this source was playing; one-shots play on.
    void Play();
    // Plays the clip once over whatever this source is playing, at Volume() times volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // Stops the clip and every one-shot of this source.
    void Stop();
    // True while the clip or any one-shot of this source is sounding.
    bool IsPlaying() const;

    // Destroying runs this too; a source freed without it stops through its PlayingSound handles.
    void OnDisable() override { Stop(); }

  private:
    struct OneShot {
        PlayingSound sound;
        float volumeScale;
    };

    // The world's audio system, when this source may play now; null (with a log line if it is the source's
    // own fault) otherwise.
    AudioSystem* SystemToPlay(const AudioClip* wanted, const char* what) const;
    float VoiceVolume(float scale) const { return mute ? 0 : volume * scale; }
    void ApplyVolume();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    PlayingSound main;
    std::vector<OneShot> oneShots;
};

} // namespace engine
