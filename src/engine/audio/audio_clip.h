#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A loaded sound. The samples stay with the device that loaded it; the clip only names them, so a clip
// kept past its device is harmless and plays nothing.
class AudioClip {
  public:
    AudioClip(std::string name, double length, std::uint64_t handle = 0)
        : name(std::move(name)), length(length), handle(handle) {}

    const std::string& Name() const { return name; }
    // Seconds at pitch 1.
    double Length() const { return length; }
    // The loading device's key for the samples.
    std::uint64_t Handle() const { return handle; }

  private:
    std::string name;
    double length;
    std::uint64_t handle;
};

} // namespace engine
