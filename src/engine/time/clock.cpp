/*
 * Reads the standard library's clocks for real time, and computes the manual clock's wall time
 * from its start and the seconds advanced.
 */
#include "engine/time/clock.h"

namespace engine {

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    // The steady clock is used because setting the system time does not move it.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::WallTime() const {
    return std::chrono::system_clock::now();
}

std::chrono::system_clock::time_point ManualClock::WallTime() const {
    // The cast drops whatever is finer than one system clock tick.
    return wallStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(elapsed));
}

std::chrono::system_clock::time_point ManualClock::DefaultStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / June / 1} + hours{12};
}

} // namespace engine
