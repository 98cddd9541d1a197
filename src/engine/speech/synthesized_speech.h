#pragma once

#include "engine/audio/audio_system.h"
#include "engine/audio/playing_sound.h"
#include "engine/speech/i_speech.h"
#include "engine/speech/i_speech_synthesizer.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// A voice that synthesises each sentence on a worker thread and plays it through the game's audio system,
// mixed with the other sounds. Only the latest sentence asked for is ever played.
class SynthesizedSpeech final : public ISpeech {
  public:
    SynthesizedSpeech(std::unique_ptr<ISpeechSynthesizer> synthesizer, const AudioSystem& audio);
    ~SynthesizedSpeech() override;
    SynthesizedSpeech(const SynthesizedSpeech&) = delete;
    SynthesizedSpeech& operator=(const SynthesizedSpeech&) = delete;

    bool HasVoice(std::string_view language) const override;
    void Speak(std::string_view text, std::string_view language) override;
    void Stop() override;
    bool IsSpeaking() const override;
    void SetVolume(float value) override;
    void Update() override;

  private:
    struct Request {
        std::uint64_t Serial = 0;
        std::string Text;
        std::string Language;
    };
    struct Result {
        std::uint64_t Serial = 0;
        std::optional<PcmSound> Sound;
    };

    void Work();

    const AudioSystem& audio;
    float volume = 1;
    // The serial of the sentence that should sound now; 0 for none.
    std::uint64_t wanted = 0;
    std::uint64_t lastSerial = 0;
    PlayingSound playing;
    // Answers of HasVoice, asked of the worker once per language.
    mutable std::map<std::string, bool, std::less<>> voices;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::unique_ptr<ISpeechSynthesizer> synthesizer;
    std::optional<Request> next;
    std::optional<Result> done;
    bool quitting = false;
    // Last, so it starts after everything it reads and is joined before any of it goes.
    std::thread worker;
};

} // namespace engine
