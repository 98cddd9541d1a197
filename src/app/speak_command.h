#pragma once

#include "options.h"

// `dictation speak`: writes a catalogue dictation read aloud, with its pauses, as one WAV file. The exit
// code: 0 written, 1 when it could not be (the reason is logged).
int RunSpeakCommand(const SpeakOptions& options);
