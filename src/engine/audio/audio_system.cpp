/*
 * Turns a request for a sound into a voice on the device, first forcing volume and pitch into
 * playable ranges: volume 1.7 plays at 1 and pitch 0 at 0.1.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<IAudioDevice> device) : device(std::move(device)) {}

PlayingSound AudioSystem::Play(const AudioClip& clip, float volume, float pitch, bool loop) const {
    const AudioPlayback playback{PlayableVolume(volume), PlayablePitch(pitch), loop};
    if (const auto voice = device->Play(clip, playback)) return PlayingSound(device, *voice);
    return {};
}

float AudioSystem::PlayableVolume(float volume) {
    // Goes before the clamp because NaN compares false with both bounds and would come out of it
    // unchanged.
    if (!std::isfinite(volume)) return 0;
    return std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::PlayablePitch(float pitch) {
    if (!std::isfinite(pitch)) return 1;
    return std::clamp(pitch, MinimumPitch, MaximumPitch);
}

} // namespace engine
