#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/i_audio_device.h"
#include "engine/audio/playing_sound.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The game's sound output: owns the device and starts the sounds of every AudioSource. Registered with
// world.Register<AudioSystem>(audio), whose handle goes before it does.
class AudioSystem {
  public:
    // Pitches outside this range are played at its nearest end: resampled clips grow as the pitch falls.
    static constexpr float MinimumPitch = 0.1f;
    static constexpr float MaximumPitch = 3.0f;

    explicit AudioSystem(std::unique_ptr<IAudioDevice> device);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    std::shared_ptr<AudioClip> LoadClip(std::string_view name) const { return device->LoadClip(name); }
    std::shared_ptr<AudioClip> MakeClip(std::string name, const PcmSound& sound) const {
        return device->MakeClip(std::move(name), sound);
    }
    // An empty PlayingSound when the device could not start it.
    PlayingSound Play(const AudioClip& clip, float volume, float pitch, bool loop) const;

    // Volume in 0..1 and pitch in the range above; anything not a number plays silent or at pitch 1.
    static float PlayableVolume(float volume);
    static float PlayablePitch(float pitch);

  private:
    // The only owner; every PlayingSound holds a weak handle, so sounds outliving the system go quiet.
    std::shared_ptr<IAudioDevice> device;
};

} // namespace engine
