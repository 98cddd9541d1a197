#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Writes a 16-bit PCM WAV file: the samples are interleaved frames of `channels` samples each.
inline void WriteWav(const std::filesystem::path& path, int frequency, int channels,
                     const std::vector<std::int16_t>& samples) {
    std::string bytes;
    auto put = [&](std::uint32_t value, int width) {
        for (int index = 0; index < width; ++index)
            bytes.push_back(static_cast<char>((value >> (8 * index)) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(frequency), 4);
    put(static_cast<std::uint32_t>(frequency * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
    std::ofstream(path, std::ios::binary) << bytes;
}

// `frames` frames counting up by `step` on every channel, so any frame's source position can be read back.
inline std::vector<std::int16_t> RampSamples(int frames, int channels, int step = 7) {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(static_cast<std::int16_t>((frame * step) % 30000 + channel));
    return samples;
}
