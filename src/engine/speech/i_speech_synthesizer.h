#pragma once

#include "engine/audio/pcm_sound.h"

#include <optional>
#include <string_view>

namespace engine {

// Turns a sentence into samples. Slow: SynthesizedSpeech calls Synthesize on its worker thread. Both calls
// may come from any thread; one may wait while another runs.
class ISpeechSynthesizer {
  public:
    virtual ~ISpeechSynthesizer() = default;

    virtual bool HasVoice(std::string_view language) = 0;
    // None (with a log line) when the language has no voice or the synthesis failed.
    virtual std::optional<PcmSound> Synthesize(std::string_view text, std::string_view language) = 0;
};

} // namespace engine
