#pragma once

#include <chrono>
#include <string>

namespace engine {

// A calendar date and time of day as the device shows it.
struct DateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    bool operator==(const DateTime&) const = default;

    // The moment in the device's local time zone.
    static DateTime Local(std::chrono::system_clock::time_point time);
    static DateTime Utc(std::chrono::system_clock::time_point time);
    // The moment this local date and time names; the inverse of Local.
    std::chrono::system_clock::time_point ToTimePointLocal() const;
    std::chrono::system_clock::time_point ToTimePointUtc() const;
};

} // namespace engine
