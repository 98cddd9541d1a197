/*
 * Changes the speed of interleaved samples by walking the output frames and blending, for each,
 * the two source frames around its position. Unusable arguments or less than one whole frame give
 * an empty result.
 */
#include "engine/audio/resample_frames.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<std::int16_t> ResampleFrames(std::span<const std::int16_t> samples, int channels, double pitch) {
    // The negated comparison refuses NaN along with zero and negative pitches.
    if (channels <= 0 || !(pitch > 0)) return {};
    const auto width = static_cast<size_t>(channels);
    const size_t frames = samples.size() / width;
    if (frames == 0) return {};
    const auto resampledFrames = std::max<size_t>(1, std::lround(static_cast<double>(frames) / pitch));

    std::vector<std::int16_t> resampled(resampledFrames * width);
    for (size_t frame = 0; frame < resampledFrames; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        // Past the last source frame the sound holds its last value instead of reading beyond the end.
        const size_t before = std::min(static_cast<size_t>(position), frames - 1);
        const size_t after = std::min(before + 1, frames - 1);
        // At pitch 0.5 output frame 3 sits at position 1.5, so it is half of source frame 1 and
        // half of frame 2.
        const double weight = std::min(position - static_cast<double>(before), 1.0);
        for (size_t channel = 0; channel < width; ++channel) {
            const double from = samples[before * width + channel];
            const double to = samples[after * width + channel];
            resampled[frame * width + channel] =
                static_cast<std::int16_t>(std::lround(from + (to - from) * weight));
        }
    }
    return resampled;
}

} // namespace engine
