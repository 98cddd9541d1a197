/*
 * Builds a 44-byte header and the samples in one string, then hands it to the atomic writer.
 * Numbers go through PutLittleEndian, so the output does not depend on the host's byte order.
 */
#include "engine/speech/wave_file.h"

#include "engine/services/atomic_file.h"

#include <cstdint>

namespace engine {

namespace {

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Lowest byte first: 0x1234 with size 2 gives 0x34, then 0x12.
    for (int k = 0; k < size; ++k) bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

} // namespace

std::string WaveBytes(const PcmSound& sound) {
    constexpr std::uint32_t bytesPerSample = 2;
    const auto channels = static_cast<std::uint32_t>(sound.Channels);
    const auto rate = static_cast<std::uint32_t>(sound.SampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(sound.Samples.size() * bytesPerSample);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2); // PCM
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, rate, 4);
    // Bytes per second: 22050 Hz mono gives 22050 * 1 * 2 = 44100.
    PutLittleEndian(bytes, rate * channels * bytesPerSample, 4);
    PutLittleEndian(bytes, channels * bytesPerSample, 2);
    PutLittleEndian(bytes, bytesPerSample * 8, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (const std::int16_t sample : sound.Samples)
        PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

void WriteWaveFile(const std::filesystem::path& path, const PcmSound& sound) {
    WriteFileAtomically(path, WaveBytes(sound));
}

} // namespace engine
