/*
 * Keeps a log in which only the last sentence can still be sounding, and works out from the clock
 * whether it is.
 */
#include "engine/speech/recording_speech.h"

namespace engine {

std::vector<std::string> RecordingSpeech::Texts() const {
    std::vector<std::string> texts;
    for (const SpokenSentence& sentence : sentences) texts.push_back(sentence.Text);
    return texts;
}

bool RecordingSpeech::HasVoice(std::string_view language) const {
    return !missing.contains(language);
}

void RecordingSpeech::Speak(std::string_view text, std::string_view language) {
    // Runs before the voice check, so a language without a voice still cuts off the previous
    // sentence.
    Stop();
    if (!HasVoice(language)) return;
    sentences.push_back({std::string(text), std::string(language), volume, clock.MonotonicSeconds()});
}

void RecordingSpeech::Stop() {
    if (IsSpeaking()) sentences.back().Stopped = true;
}

bool RecordingSpeech::IsSpeaking() const {
    if (sentences.empty() || sentences.back().Stopped) return false;
    const SpokenSentence& last = sentences.back();
    // At 0.05 s per byte, ten bytes started at 2.0 s last until 2.5 s.
    return clock.MonotonicSeconds() < last.StartedAt + SecondsFor(last.Text);
}

void RecordingSpeech::SetVolume(float value) {
    volume = value;
    if (IsSpeaking()) sentences.back().Volume = value;
}

} // namespace engine
