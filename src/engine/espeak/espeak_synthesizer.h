#pragma once

#include "engine/speech/i_speech_synthesizer.h"

#include <map>
#include <string>

namespace engine {

// Sentences synthesised by espeak-ng from its voice data (Debian's espeak-ng-data): mono 16-bit samples.
// espeak-ng keeps one state per process, so every synthesizer shares it and takes turns.
class EspeakSynthesizer final : public ISpeechSynthesizer {
  public:
    // Words a minute: a little slower than espeak's 175, for children writing along.
    static constexpr int WordsPerMinute = 150;

    EspeakSynthesizer();

    bool HasVoice(std::string_view language) override;
    std::optional<PcmSound> Synthesize(std::string_view text, std::string_view language) override;
    // The espeak voice that says a language of the game ("pt" is said the Brazilian way, as its texts are).
    static std::string VoiceName(std::string_view language);

  private:
    int sampleRate = 0;
};

} // namespace engine
