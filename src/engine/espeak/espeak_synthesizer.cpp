/*
 * Turns sentences into samples through espeak-ng, whose state belongs to the whole process, so
 * start-up, voice selection and synthesis all run under one mutex. The callback set at start-up
 * appends samples to the vector that Synthesize passes along with its text.
 */
#include "engine/espeak/espeak_synthesizer.h"

#include "engine/base/log.h"

#include <espeak-ng/speak_lib.h>
#include <mutex>

namespace engine {

namespace {

std::mutex& EspeakTurn() {
    static std::mutex turn;
    return turn;
}

// Set up once for the process; the sample rate, or 0 when espeak-ng or its data is missing.
int InitializedRate() {
    // Callers hold EspeakTurn. A failure is kept as 0, so a later synthesizer does not try again.
    static const int rate = [] {
        const int result = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (result <= 0) {
            Log::Error("[Voice] espeak-ng could not start: is espeak-ng-data installed?");
            return 0;
        }
        espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
            auto* into = static_cast<std::vector<std::int16_t>*>(events->user_data);
            // The call that closes a synthesis brings no samples; returning 0 lets espeak-ng go
            // on.
            if (samples && count > 0 && into) into->insert(into->end(), samples, samples + count);
            return 0;
        });
        return result;
    }();
    return rate;
}

bool SelectVoice(std::string_view language) {
    return espeak_SetVoiceByName(EspeakSynthesizer::VoiceName(language).c_str()) == EE_OK;
}

} // namespace

EspeakSynthesizer::EspeakSynthesizer() {
    const std::lock_guard lock(EspeakTurn());
    sampleRate = InitializedRate();
}

std::string EspeakSynthesizer::VoiceName(std::string_view language) {
    if (language == "pt") return "pt-BR";
    return std::string(language);
}

bool EspeakSynthesizer::HasVoice(std::string_view language) {
    const std::lock_guard lock(EspeakTurn());
    return sampleRate > 0 && SelectVoice(language);
}

std::optional<PcmSound> EspeakSynthesizer::Synthesize(std::string_view text, std::string_view language) {
    const std::lock_guard lock(EspeakTurn());
    if (sampleRate <= 0) return std::nullopt;
    // The voice is chosen anew for each sentence, since another synthesizer or a HasVoice call may
    // have changed the shared one.
    if (!SelectVoice(language)) {
        Log::Error("[Voice] espeak-ng has no voice for \"{}\"", language);
        return std::nullopt;
    }
    espeak_SetParameter(espeakRATE, WordsPerMinute, 0);
    PcmSound sound{sampleRate, 1, {}};
    const std::string zeroEnded(text);
    // In synchronous mode this returns once the callback has had everything, so a pointer into the
    // local `sound` is enough. The size counts the closing zero: "abc" gives 4.
    const espeak_ERROR result = espeak_Synth(zeroEnded.c_str(), zeroEnded.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &sound.Samples);
    if (result != EE_OK) {
        Log::Error("[Voice] espeak-ng could not say a sentence in \"{}\" (error {})", language,
                   static_cast<int>(result));
        return std::nullopt;
    }
    return sound;
}

} // namespace engine
