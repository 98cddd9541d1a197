/*
 * Turns a SimpleSound into playback on audio sources of the manager's object. The public play
 * methods differ in whether they ask the sound setting and where the pitch comes from. They then
 * hand over to PlayOneShot, which reuses the shared source, or to PlayOnNewSource, which adds a
 * source and schedules its removal. The music has its own source reference, which the fade works
 * on.
 */
#include "core/services/sound_manager.h"

#include "core/services/data_storage.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/i_random.h"
#include "engine/services/world_random.h"
#include "engine/tween/tween_manager.h"

#include <algorithm>

void SoundManager::PlaySimpleSound(const SimpleSound& simpleSound, float pitch) {
    PlayOneShot(simpleSound, pitch);
}

void SoundManager::PlaySimpleSound(const SimpleSound& simpleSound) {
    if (!IsSoundOn()) return;
    PlayOneShot(simpleSound, RandomPitch(simpleSound));
}

void SoundManager::PlayCreateSound(const SimpleSound& simpleSound, float pitch) {
    if (!IsSoundOn()) return;
    PlayOnNewSource(simpleSound, pitch);
}

void SoundManager::PlayCreateSound(const SimpleSound& simpleSound) {
    PlayOnNewSource(simpleSound, RandomPitch(simpleSound));
}

engine::FrameRoutine SoundManager::SmoothMusicFade() {
    // The callbacks and the code after the wait hold this copy of the reference, so each can test
    // whether the source still exists before touching it.
    const engine::ObjectRef<engine::AudioSource> music = musicSource;
    if (!music || !music->IsPlaying()) co_return;
    GetWorld()
        .Tweens()
        .To([music] { return music ? music->Volume() : 0.0f; },
            [music](float volume) {
                if (music) music->SetVolume(volume);
            },
            0.0f, musicTransitionTime)
        .SetTarget(*music);
    co_await engine::WaitRealSeconds{musicTransitionTime};
    // The volume stays at its end; whoever plays music next sets it again.
    if (music) music->Stop();
}

void SoundManager::StopAllSounds() {
    for (const auto& component : GetGameObject().Components())
        if (auto* source = dynamic_cast<engine::AudioSource*>(component.get());
            source && !source->IsDestroyed())
            source->Stop();
}

void SoundManager::OnCloned(const engine::CloneMap& map) {
    // Without the remap a cloned manager would go on using the original's sources.
    soundSource = map.Remap(soundSource);
    musicSource = map.Remap(musicSource);
}

void SoundManager::Init() {
    MarkAsInitialized();
}

bool SoundManager::IsSoundOn() {
    return DataStorage::Instance().PlayerData.isSound;
}

float SoundManager::RandomPitch(const SimpleSound& simpleSound) {
    // Sorted first, so a range authored with Min 1.2 and Max 0.8 still draws between 0.8 and 1.2.
    const auto [low, high] = std::minmax(simpleSound.PitchRange.Min, simpleSound.PitchRange.Max);
    return engine::WorldRandom().Range(low, high);
}

bool SoundManager::HasClip(const SimpleSound& simpleSound) {
    if (simpleSound.Clip) return true;
    engine::Log::Warning("{} a sound without a clip is not played", prefix);
    return false;
}

void SoundManager::PlayOneShot(const SimpleSound& simpleSound, float pitch) {
    engine::AudioSource* source = soundSource.Get();
    if (!source) {
        engine::Log::Error("{} no sound source is set", prefix);
        return;
    }
    if (!HasClip(simpleSound)) return;
    // Each call overwrites the clip, volume and pitch that the call before left on the shared
    // source.
    source->SetClip(simpleSound.Clip);
    source->SetVolume(simpleSound.Volume);
    source->SetPitch(pitch);
    source->PlayOneShot(simpleSound.Clip);
}

void SoundManager::PlayOnNewSource(const SimpleSound& simpleSound, float pitch) {
    if (!HasClip(simpleSound)) return;
    auto& source = GetGameObject().AddComponent<engine::AudioSource>();
    source.SetLoop(false);
    source.SetClip(simpleSound.Clip);
    source.SetVolume(simpleSound.Volume);
    source.SetPitch(pitch);
    source.Play();
    // The clip's length at pitch 1, whatever the pitch: a low pitch is cut short, a high one leaves the
    // source silent for a while before it goes.
    const engine::ObjectRef<engine::AudioSource> played(source);
    // For a 2 second clip the source goes after 2 seconds: at pitch 0.5 half of the clip has been
    // heard, at pitch 2 the last second is silent.
    GetWorld()
        .Tweens()
        .CreateSequence()
        .AppendInterval(static_cast<float>(simpleSound.Clip->Length()))
        .AppendCallback([played] {
            if (played) played->GetWorld().Destroy(*played);
        });
}
