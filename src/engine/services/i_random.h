#pragma once

namespace engine {

// The game's dice, behind an interface so tests can script every draw.
class IRandom {
  public:
    virtual ~IRandom() = default;

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A number in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // A number in [0, 1], both ends included.
    virtual float Value() = 0;
};

} // namespace engine
