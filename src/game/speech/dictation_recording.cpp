/*
 * Joins the sentences from PhraseBuilder::Speak into one sound, with silence after each move as
 * time to draw it. The first sentence that cannot be said or joined ends the work and drops the
 * partly filled sound, so a caller gets a whole dictation or none.
 */
#include "game/speech/dictation_recording.h"

#include "engine/base/log.h"
#include "game/sections/game_state.h"

#include <cmath>

namespace {

// Appends the sentence and then `pause` seconds of silence; false when it cannot be said.
bool Append(engine::PcmSound& into, const std::string& sentence, double pause,
            engine::ISpeechSynthesizer& synthesizer, std::string_view language) {
    const auto said = synthesizer.Synthesize(sentence, language);
    if (!said) return false;
    // A rate of 0 marks a sound with no format yet: the first sentence sets it, and later ones
    // must match because samples are joined without conversion.
    if (into.SampleRate == 0) {
        into.SampleRate = said->SampleRate;
        into.Channels = said->Channels;
    }
    if (said->SampleRate != into.SampleRate || said->Channels != into.Channels) {
        engine::Log::Error("[Voice] a sentence came at {} Hz and {} channels, the others at {} and {}",
                           said->SampleRate, said->Channels, into.SampleRate, into.Channels);
        return false;
    }
    into.Samples.insert(into.Samples.end(), said->Samples.begin(), said->Samples.end());
    // Rounded to whole frames before the channels are counted: 1.5 s at 22050 Hz in stereo is
    // 33075 frames, 66150 zeros.
    const auto silence =
        static_cast<size_t>(std::lround(pause * into.SampleRate)) * static_cast<size_t>(into.Channels);
    into.Samples.insert(into.Samples.end(), silence, 0);
    return true;
}

} // namespace

std::optional<engine::PcmSound> RecordDictation(std::string_view instructions, const PhraseBuilder& phrases,
                                                ReadingPace pace, engine::ISpeechSynthesizer& synthesizer,
                                                std::string_view language) {
    const SpokenDictation spoken = phrases.Speak(instructions);
    engine::PcmSound sound;
    if (!Append(sound, spoken.Start, DrawingSeconds(pace, 0), synthesizer, language)) return std::nullopt;
    for (size_t move = 0; move < spoken.Moves.size(); ++move) {
        // Moves start at index 4, two characters each with the count first, so move 2 reads index
        // 8. Speak adds one sentence per pair, which keeps the index in range.
        const int cells =
            std::stoi(GameManager::GameUI::GameState::CharToIntStrExtend(instructions[4 + 2 * move]));
        if (!Append(sound, spoken.Moves[move], DrawingSeconds(pace, cells), synthesizer, language))
            return std::nullopt;
    }
    if (!Append(sound, spoken.End, 0, synthesizer, language)) return std::nullopt;
    return sound;
}
