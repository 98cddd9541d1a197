#pragma once

#include <cstdint>

namespace engine {

// Names one started routine so it can be stopped later; a handle of an ended routine stops nothing.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    std::uint64_t Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    std::uint64_t id = 0;
};

} // namespace engine
