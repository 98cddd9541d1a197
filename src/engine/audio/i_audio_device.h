#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/pcm_sound.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// One sound started on a device. The serial tells apart the sounds a reused channel has played, so an old
// voice reads as stopped and cannot stop or change its successor.
struct AudioVoice {
    int Channel = -1;
    std::uint64_t Serial = 0;
};

struct AudioPlayback {
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
};

// The sound backend: loads clips from the sound folder and mixes them on channels.
class IAudioDevice {
  public:
    virtual ~IAudioDevice() = default;

    // The clip "NAME" from NAME.wav or NAME.ogg, or null (with a log line) when it cannot be read.
    virtual std::shared_ptr<AudioClip> LoadClip(std::string_view name) = 0;
    // A clip of samples made in memory (a spoken sentence). Its samples go when the clip and every sound
    // playing it have gone. Null (with a log line) when the device cannot take them.
    virtual std::shared_ptr<AudioClip> MakeClip(std::string name, const PcmSound& sound) = 0;
    // Starts the clip on a free channel; nothing when the device cannot play it.
    virtual std::optional<AudioVoice> Play(const AudioClip& clip, const AudioPlayback& playback) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
};

} // namespace engine
