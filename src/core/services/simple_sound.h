#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

// A short sound as its users configure it: the clip, how loud, and how far its pitch may wander.
struct SimpleSound {
    // Both ends are included in the draw; (1, 1) plays every time at the clip's own pitch.
    struct Range {
        float Min = 1;
        float Max = 1;
    };

    std::shared_ptr<engine::AudioClip> Clip;
    float Volume = 1;
    Range PitchRange;
};
