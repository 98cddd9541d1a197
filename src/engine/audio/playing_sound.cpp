#include "engine/audio/playing_sound.h"

namespace engine {

PlayingSound& PlayingSound::operator=(PlayingSound&& other) noexcept {
    if (this != &other) {
        // The sound this held is no longer anyone's, so it must not play on.
        Stop();
        device = std::move(other.device);
        voice = other.voice;
    }
    return *this;
}

bool PlayingSound::IsPlaying() const {
    const auto live = device.lock();
    return live && live->IsPlaying(voice);
}

void PlayingSound::SetVolume(float volume) const {
    if (const auto live = device.lock()) live->SetVolume(voice, volume);
}

void PlayingSound::Stop() {
    if (const auto live = device.lock()) live->Stop(voice);
    device.reset();
}

} // namespace engine
