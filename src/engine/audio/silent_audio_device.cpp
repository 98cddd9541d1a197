/*
 * Stands in for a sound backend by keeping a record for each started sound and working out from
 * the clock whether it would still be heard. Records are only appended, so a voice's channel is
 * its index for good. Nothing is updated as time passes; each query compares the clock with the
 * record.
 */
#include "engine/audio/silent_audio_device.h"

#include "engine/base/log.h"

#include <algorithm>

namespace engine {

size_t SilentAudioDevice::PlayingCount() const {
    return std::count_if(voices.begin(), voices.end(),
                         [&](const SilentVoice& voice) { return Sounding(voice); });
}

std::shared_ptr<AudioClip> SilentAudioDevice::LoadClip(std::string_view name) {
    const auto found = lengths.find(std::string(name));
    if (found == lengths.end()) {
        Log::Error("Could not load the sound \"{}\": it is not in the test's table", name);
        return nullptr;
    }
    return std::make_shared<AudioClip>(found->first, found->second);
}

std::shared_ptr<AudioClip> SilentAudioDevice::MakeClip(std::string name, const PcmSound& sound) {
    // The clip is not added to the length table, so LoadClip does not find it by this name.
    return std::make_shared<AudioClip>(std::move(name), sound.Seconds());
}

std::optional<AudioVoice> SilentAudioDevice::Play(const AudioClip& clip, const AudioPlayback& playback) {
    // Pitch shortens or stretches the sound: a 2 s clip at pitch 0.5 lasts 4 s.
    voices.push_back({clip.Name(), playback.Volume, playback.Pitch, playback.Loop, clock.MonotonicSeconds(),
                      clip.Length() / playback.Pitch});
    const int index = static_cast<int>(voices.size()) - 1;
    // The serial is the index plus one, so the first sound gets channel 0 and serial 1, and a
    // default AudioVoice matches none.
    return AudioVoice{index, static_cast<std::uint64_t>(index) + 1};
}

void SilentAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (const auto index = IndexOf(voice)) voices[*index].Volume = volume;
}

void SilentAudioDevice::Stop(AudioVoice voice) {
    if (const auto index = IndexOf(voice)) voices[*index].Stopped = true;
}

bool SilentAudioDevice::IsPlaying(AudioVoice voice) const {
    const auto index = IndexOf(voice);
    return index && Sounding(voices[*index]);
}

std::optional<size_t> SilentAudioDevice::IndexOf(AudioVoice voice) const {
    // The sign is checked before the cast, since -1 would become a huge index. SetVolume and Stop
    // ignore a voice that fails here.
    const bool known = voice.Channel >= 0 && static_cast<size_t>(voice.Channel) < voices.size() &&
                       voice.Serial == static_cast<std::uint64_t>(voice.Channel) + 1;
    if (!known) return std::nullopt;
    return static_cast<size_t>(voice.Channel);
}

bool SilentAudioDevice::Sounding(const SilentVoice& voice) const {
    // A looping sound ends only by Stop; any other is already over at the exact moment its
    // duration is reached.
    return !voice.Stopped && (voice.Loop || clock.MonotonicSeconds() < voice.StartedAt + voice.Duration);
}

} // namespace engine
