#pragma once

#include "engine/speech/i_speech.h"
#include "engine/time/clock.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// What the recording voice was asked to say.
struct SpokenSentence {
    std::string Text;
    std::string Language;
    float Volume;
    double StartedAt;
    bool Stopped = false;
};

// The voice of tests: says nothing, remembers every sentence, and takes a fixed time per character of the
// given clock to say one, so a test steps through a reading by stepping its clock.
class RecordingSpeech final : public ISpeech {
  public:
    static constexpr double DefaultSecondsPerCharacter = 0.05;

    explicit RecordingSpeech(const IClock& clock) : clock(clock) {}

    void SetSecondsPerCharacter(double seconds) { secondsPerCharacter = seconds; }
    void RemoveVoice(std::string language) { missing.insert(std::move(language)); }
    const std::vector<SpokenSentence>& Sentences() const { return sentences; }
    // The texts said, oldest first.
    std::vector<std::string> Texts() const;
    double SecondsFor(std::string_view text) const {
        return secondsPerCharacter * static_cast<double>(text.size());
    }

    bool HasVoice(std::string_view language) const override;
    void Speak(std::string_view text, std::string_view language) override;
    void Stop() override;
    bool IsSpeaking() const override;
    void SetVolume(float value) override;
    void Update() override {}

  private:
    const IClock& clock;
    double secondsPerCharacter = DefaultSecondsPerCharacter;
    float volume = 1;
    std::set<std::string, std::less<>> missing;
    std::vector<SpokenSentence> sentences;
};

} // namespace engine
