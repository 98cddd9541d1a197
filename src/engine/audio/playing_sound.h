#pragma once

#include "engine/audio/i_audio_device.h"

#include <memory>

namespace engine {

// A sound started through the audio system, owned by whoever started it: it stops when this goes, and it
// reads as stopped once its device has gone.
class PlayingSound {
  public:
    PlayingSound() = default;
    PlayingSound(std::weak_ptr<IAudioDevice> device, AudioVoice voice)
        : device(std::move(device)), voice(voice) {}
    PlayingSound(PlayingSound&& other) noexcept = default;
    PlayingSound& operator=(PlayingSound&& other) noexcept;
    PlayingSound(const PlayingSound&) = delete;
    PlayingSound& operator=(const PlayingSound&) = delete;
    ~PlayingSound() { Stop(); }

    bool IsPlaying() const;
    void SetVolume(float volume) const;
    void Stop();

  private:
    std::weak_ptr<IAudioDevice> device;
    AudioVoice voice;
};

} // namespace engine
