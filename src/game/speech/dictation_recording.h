#pragma once

#include "engine/audio/pcm_sound.h"
#include "engine/speech/i_speech_synthesizer.h"
#include "game/speech/phrase_builder.h"
#include "game/speech/reading_pace.h"

#include <optional>
#include <string_view>

// A whole dictation said into one sound, as the board reads it: the start, then each move followed by the
// pace's time to draw it, then the end. What a teacher plays in class or a parent in the car.
std::optional<engine::PcmSound> RecordDictation(std::string_view instructions, const PhraseBuilder& phrases,
                                                ReadingPace pace, engine::ISpeechSynthesizer& synthesizer,
                                                std::string_view language);
