#pragma once

#include <string>

namespace VeltorCore {

// What the game reads of an animation clip: its name and its length in seconds.
struct AnimationClip {
    std::string Name;
    float Length = 0;
};

} // namespace VeltorCore
