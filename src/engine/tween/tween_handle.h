#pragma once

#include <cstdint>

namespace engine {

// Names one tween or sequence so it can be killed later; a handle of a finished one names nothing.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id(id) {}

    std::uint64_t Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    bool operator==(const TweenHandle&) const = default;

  private:
    std::uint64_t id = 0;
};

} // namespace engine
