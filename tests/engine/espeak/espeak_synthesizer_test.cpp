/*
 * Has the eSpeak synthesizer speak sentences and judges the samples by loudness and length, as the
 * exact waveform is not something a test can fix. A language without a voice must yield no sound
 * at all.
 */
#include "engine/espeak/espeak_synthesizer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Root mean square, the average loudness: {3, -4} gives the root of 25 / 2, about 3.5. No samples
// count as silence, which avoids dividing by zero.
double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

size_t Characters(const std::string& utf8) {
    size_t count = 0;
    // Skips UTF-8 continuation bytes, those of the form 10xxxxxx. "ä" is C3 A4: C3 is counted, A4
    // is not, so it makes one character.
    for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

TEST(EspeakSynthesizer, SaysASentenceInEveryLanguageOfTheGame) {
    struct Case {
        const char* language;
        std::string sentence;
    };
    engine::EspeakSynthesizer synthesizer;
    for (const auto& [language, sentence] : std::vector<Case>{
             {"ru", "Три клетки вправо."},
             {"en", "Three cells to the right."},
             {"de", "Drei Kästchen nach rechts."},
             {"fr", "Trois carreaux vers la droite."},
             {"es", "Tres cuadritos a la derecha."},
             {"pt", "Três quadradinhos para a direita."},
             {"uk", "Три клітинки вправо."},
         }) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(synthesizer.HasVoice(language));
        const auto sound = synthesizer.Synthesize(sentence, language);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->Channels, 1);
        EXPECT_GE(sound->SampleRate, 16000);
        // Speech, not silence or a click: loud enough on average, and as long as the words take to say.
        EXPECT_GT(Rms(sound->Samples), 500.0);
        // Measured per character, not per byte, since Cyrillic letters take two bytes each. The 25
        // characters of the English sentence may last from 0.5 to 5 seconds.
        const double perCharacter = sound->Seconds() / static_cast<double>(Characters(sentence));
        EXPECT_GT(perCharacter, 0.02);
        EXPECT_LT(perCharacter, 0.2);
    }
}

TEST(EspeakSynthesizer, ALongerSentenceTakesLonger) {
    engine::EspeakSynthesizer synthesizer;
    const auto shortOne = synthesizer.Synthesize("One cell up.", "en");
    const auto longOne = synthesizer.Synthesize("Twenty-two cells diagonally down and to the left.", "en");
    ASSERT_TRUE(shortOne && longOne);
    // 49 characters against 12, about four times as many; asking only for double leaves room for
    // pauses and pace.
    EXPECT_GT(longOne->Seconds(), 2 * shortOne->Seconds());
}

TEST(EspeakSynthesizer, ALanguageWithoutAVoiceSaysNothing) {
    engine::EspeakSynthesizer synthesizer;
    EXPECT_FALSE(synthesizer.HasVoice("xx-nowhere"));
    EXPECT_FALSE(synthesizer.Synthesize("Hello.", "xx-nowhere").has_value());
}

} // namespace
