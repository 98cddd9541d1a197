/*
 * Plays a source's main clip and the one-shots laid over it through the world's audio system. Play
 * and PlayOneShot first go through SystemToPlay, which returns null when there is no clip, the
 * source is not active or the world has no audio system. Volume and mute changes also reach sounds
 * that are already playing, by way of ApplyVolume.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

// Only the settings are copied. The playing sounds stay with the original, so a copy starts with
// none of its own.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop),
      mute(other.mute) {}

void AudioSource::SetVolume(float value) {
    volume = AudioSystem::PlayableVolume(value);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyVolume();
}

void AudioSource::Play() {
    AudioSystem* audio = SystemToPlay(clip.get(), "play");
    if (!audio) return;
    main = audio->Play(*clip, VoiceVolume(1), pitch, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    AudioSystem* audio = SystemToPlay(oneShot.get(), "play a one-shot");
    if (!audio) return;
    // Finished one-shots are dropped here, so a source clicked all game long keeps a short list.
    std::erase_if(oneShots, [](const OneShot& shot) { return !shot.sound.IsPlaying(); });
    // Brought into the playable range before it is stored, because ApplyVolume uses the stored
    // scale again later.
    const float scale = AudioSystem::PlayableVolume(volumeScale);
    // A one-shot does not loop even when the source does, and it takes the pitch set at this
    // moment.
    PlayingSound sound = audio->Play(*oneShot, VoiceVolume(scale), pitch, false);
    // A sound that did not start is not kept.
    if (sound.IsPlaying()) oneShots.push_back({std::move(sound), scale});
}

void AudioSource::Stop() {
    main.Stop();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return main.IsPlaying() || std::any_of(oneShots.begin(), oneShots.end(),
                                           [](const OneShot& shot) { return shot.sound.IsPlaying(); });
}

// `what` must read well after both "was asked to" and "cannot", as "play" does.
AudioSystem* AudioSource::SystemToPlay(const AudioClip* wanted, const char* what) const {
    const std::string& objectName = GetGameObject().Name();
    if (!wanted) {
        Log::Warning("The audio source on \"{}\" was asked to {} without a clip", objectName, what);
        return nullptr;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("The audio source on \"{}\" cannot {} while it is disabled or inactive", objectName,
                     what);
        return nullptr;
    }
    // A world without an audio system (a tool, a test of something else) is simply silent.
    return GetWorld().GetSystem<AudioSystem>();
}

void AudioSource::ApplyVolume() {
    main.SetVolume(VoiceVolume(1));
    // Each one-shot keeps its own scale, so one started at 0.5 is still scaled by 0.5 after the
    // source's volume changes.
    for (const OneShot& shot : oneShots) shot.sound.SetVolume(VoiceVolume(shot.volumeScale));
}

} // namespace engine
