#pragma once

#include "engine/audio/i_audio_device.h"
#include "engine/time/clock.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// What the silent device was asked to play, with the volume it has now.
struct SilentVoice {
    std::string Clip;
    float Volume;
    float Pitch;
    bool Loop;
    double StartedAt;
    // Seconds until it ends by itself: the clip's length over the pitch.
    double Duration;
    bool Stopped = false;
};

// The audio device of tests: plays nothing, remembers every sound it started and lets them end when the
// given clock has passed their duration. Clip lengths come from a table the test fills.
class SilentAudioDevice final : public IAudioDevice {
  public:
    explicit SilentAudioDevice(const IClock& clock) : clock(clock) {}

    void SetClipLength(std::string name, double seconds) { lengths[std::move(name)] = seconds; }
    // Every sound started, oldest first.
    const std::vector<SilentVoice>& Voices() const { return voices; }
    size_t PlayingCount() const;

    std::shared_ptr<AudioClip> LoadClip(std::string_view name) override;
    // Lasts as long as the samples would sound.
    std::shared_ptr<AudioClip> MakeClip(std::string name, const PcmSound& sound) override;
    std::optional<AudioVoice> Play(const AudioClip& clip, const AudioPlayback& playback) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;

  private:
    std::optional<size_t> IndexOf(AudioVoice voice) const;
    bool Sounding(const SilentVoice& voice) const;

    const IClock& clock;
    std::unordered_map<std::string, double> lengths;
    std::vector<SilentVoice> voices;
};

} // namespace engine
