/*
 * Speak posts a request under the mutex, the worker turns it into samples, and Update collects the
 * result and starts playback on the caller's thread. Serials tie the two ends together: a result
 * counts only while its serial equals wanted, which Speak replaces and Stop zeroes.
 */
#include "engine/speech/synthesized_speech.h"

#include "engine/base/log.h"

namespace engine {

SynthesizedSpeech::SynthesizedSpeech(std::unique_ptr<ISpeechSynthesizer> synthesizer,
                                     const AudioSystem& audio)
    : audio(audio), synthesizer(std::move(synthesizer)), worker([this] { Work(); }) {}

SynthesizedSpeech::~SynthesizedSpeech() {
    {
        const std::lock_guard lock(mutex);
        quitting = true;
    }
    wake.notify_one();
    // Waits for a synthesis already under way to finish.
    worker.join();
}

bool SynthesizedSpeech::HasVoice(std::string_view language) const {
    if (const auto found = voices.find(language); found != voices.end()) return found->second;
    const bool has = synthesizer->HasVoice(language);
    voices.emplace(std::string(language), has);
    return has;
}

void SynthesizedSpeech::Speak(std::string_view text, std::string_view language) {
    playing.Stop();
    wanted = ++lastSerial;
    {
        const std::lock_guard lock(mutex);
        // A sentence still waiting is dropped unsaid: only the newest one matters.
        next = Request{wanted, std::string(text), std::string(language)};
    }
    wake.notify_one();
}

void SynthesizedSpeech::Stop() {
    wanted = 0;
    playing.Stop();
    const std::lock_guard lock(mutex);
    next.reset();
}

bool SynthesizedSpeech::IsSpeaking() const {
    return wanted != 0 || playing.IsPlaying();
}

void SynthesizedSpeech::SetVolume(float value) {
    volume = value;
    playing.SetVolume(AudioSystem::PlayableVolume(volume));
}

void SynthesizedSpeech::Update() {
    std::optional<Result> result;
    {
        const std::lock_guard lock(mutex);
        result.swap(done);
    }
    // After Speak issues serials 1 and 2, result 1 is dropped here and wanted stays 2, so
    // IsSpeaking remains true.
    if (!result || result->Serial != wanted) return;
    // Cleared even when synthesis failed, or IsSpeaking would stay true.
    wanted = 0;
    if (!result->Sound) return;
    const auto clip = audio.MakeClip("speech", *result->Sound);
    if (clip) playing = audio.Play(*clip, volume, 1, false);
}

void SynthesizedSpeech::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return quitting || next.has_value(); });
        if (quitting) return;
        Request request = std::move(*next);
        next.reset();
        // Synthesis runs unlocked so Speak, Stop and Update need not wait for it; a request posted
        // meanwhile is picked up on the next pass.
        lock.unlock();
        auto sound = synthesizer->Synthesize(request.Text, request.Language);
        lock.lock();
        done = Result{request.Serial, std::move(sound)};
    }
}

} // namespace engine
