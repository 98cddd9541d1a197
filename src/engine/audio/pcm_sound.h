#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Sound made in memory rather than loaded: interleaved 16-bit samples at their own rate.
struct PcmSound {
    int SampleRate = 0;
    int Channels = 1;
    std::vector<std::int16_t> Samples;

    double Seconds() const {
        return SampleRate > 0 && Channels > 0 ? static_cast<double>(Samples.size()) / Channels / SampleRate
                                              : 0;
    }
};

} // namespace engine
