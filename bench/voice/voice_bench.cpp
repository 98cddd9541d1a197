// The voice as a player meets it. First sound: from asking for the sentence a press of "read aloud" says
// first (the start position) to its samples handed to the sound device, synthesised on the worker thread
// and converted to the mixer's format; goal under 150 ms. Real-time factor: seconds of espeak-ng's compute
// per second of speech over a whole dictation; goal under 0.05. Each per language, then the medians over
// the seven languages as counters of one row.
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/espeak/espeak_synthesizer.h"
#include "engine/sdl/audio/sdl_audio_device.h"
#include "engine/services/folder_resources.h"
#include "engine/speech/synthesized_speech.h"
#include "game/content/catalogue_reader.h"
#include "game/content/languages.h"
#include "game/speech/phrase_builder.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The catalogue's first picture said in a language: its start, its moves, its end.
std::vector<std::string> Sentences(std::string_view code) {
    static const std::string instructions =
        ReadCatalogue(engine::FolderResources().Load("Dictations").value_or(".")).at(0).Instructions;
    const SpokenDictation spoken = PhraseBuilder(*LoadPhraseTable(code)).Speak(instructions);
    std::vector<std::string> all{spoken.Start};
    all.insert(all.end(), spoken.Moves.begin(), spoken.Moves.end());
    all.push_back(spoken.End);
    return all;
}

// The sound device that records when a sound reaches it, over the mixer with SDL's dummy driver.
class TimedDevice final : public engine::IAudioDevice {
  public:
    TimedDevice() : mixer(std::make_unique<engine::SdlAudioDevice>()) {}

    Clock::time_point handedAt{};
    std::shared_ptr<engine::AudioClip> LoadClip(std::string_view name) override {
        return mixer->LoadClip(name);
    }
    std::shared_ptr<engine::AudioClip> MakeClip(std::string name, const engine::PcmSound& sound) override {
        return mixer->MakeClip(std::move(name), sound);
    }
    std::optional<engine::AudioVoice> Play(const engine::AudioClip& clip,
                                           const engine::AudioPlayback& playback) override {
        auto voice = mixer->Play(clip, playback);
        handedAt = Clock::now();
        return voice;
    }
    void SetVolume(engine::AudioVoice voice, float volume) override { mixer->SetVolume(voice, volume); }
    void Stop(engine::AudioVoice voice) override { mixer->Stop(voice); }
    bool IsPlaying(engine::AudioVoice voice) const override { return mixer->IsPlaying(voice); }

  private:
    std::unique_ptr<engine::SdlAudioDevice> mixer;
};

struct VoiceRig {
    TimedDevice* device = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::SynthesizedSpeech> speech;

    VoiceRig() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Log::SetConsoleEnabled(false);
        auto timed = std::make_unique<TimedDevice>();
        device = timed.get();
        audio = std::make_unique<engine::AudioSystem>(std::move(timed));
        speech = std::make_unique<engine::SynthesizedSpeech>(std::make_unique<engine::EspeakSynthesizer>(),
                                                             *audio);
    }

    // Seconds from the request to the samples at the device, with the frame loop polling as the game does.
    double FirstSound(const std::string& sentence, std::string_view code) {
        device->handedAt = {};
        const auto asked = Clock::now();
        speech->Speak(sentence, code);
        while (device->handedAt == Clock::time_point{}) speech->Update();
        const double seconds = std::chrono::duration<double>(device->handedAt - asked).count();
        speech->Stop();
        return seconds;
    }
};

VoiceRig& Rig() {
    static VoiceRig rig;
    return rig;
}

// Compute seconds and speech seconds for the whole dictation.
std::pair<double, double> Synthesis(engine::EspeakSynthesizer& synthesizer, std::string_view code) {
    const std::vector<std::string> sentences = Sentences(code);
    double speech = 0;
    const auto started = Clock::now();
    for (const std::string& sentence : sentences) speech += synthesizer.Synthesize(sentence, code)->Seconds();
    return {std::chrono::duration<double>(Clock::now() - started).count(), speech};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_FirstSound(benchmark::State& state) {
    const std::string_view code = languages[static_cast<size_t>(state.range(0))].Code;
    const std::string start = Sentences(code).front();
    for (auto _ : state) state.SetIterationTime(Rig().FirstSound(start, code));
    state.SetLabel(std::string(code));
}

void BM_RealTimeFactor(benchmark::State& state) {
    const std::string_view code = languages[static_cast<size_t>(state.range(0))].Code;
    engine::EspeakSynthesizer synthesizer;
    double compute = 0, speech = 0;
    for (auto _ : state) {
        const auto [seconds, said] = Synthesis(synthesizer, code);
        compute += seconds;
        speech += said;
    }
    state.counters["rtf"] = compute / speech;
    state.SetLabel(std::string(code));
}

void BM_MediansOverSevenLanguages(benchmark::State& state) {
    engine::EspeakSynthesizer synthesizer;
    std::vector<double> firstSounds, factors;
    for (auto _ : state) {
        std::vector<double> first, factor;
        for (const Language& language : languages) {
            first.push_back(Rig().FirstSound(Sentences(language.Code).front(), language.Code));
            const auto [seconds, said] = Synthesis(synthesizer, language.Code);
            factor.push_back(seconds / said);
        }
        firstSounds.push_back(Median(first));
        factors.push_back(Median(factor));
    }
    state.counters["first_sound_ms"] = Median(firstSounds) * 1000;
    state.counters["rtf"] = Median(factors);
}

BENCHMARK(BM_FirstSound)->DenseRange(0, languages.size() - 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealTimeFactor)->DenseRange(0, languages.size() - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MediansOverSevenLanguages)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
