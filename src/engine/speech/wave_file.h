#pragma once

#include "engine/audio/pcm_sound.h"

#include <filesystem>
#include <string>

namespace engine {

// The sound as the bytes of a RIFF WAVE file: 16-bit PCM at the sound's own rate and channels.
std::string WaveBytes(const PcmSound& sound);
// Writes it whole (temp file and rename); throws what the write throws.
void WriteWaveFile(const std::filesystem::path& path, const PcmSound& sound);

} // namespace engine
