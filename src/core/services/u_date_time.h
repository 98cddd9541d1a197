#pragma once

#include "engine/time/date_time.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// What a stored date-time is relative to.
enum class DateTimeKind { NoZone, Utc, Local };

// A date-time as the player-data file keeps it: the calendar fields and whether they are universal time,
// a local time with its offset, or of no particular zone. It converts both ways with a plain
// engine::DateTime, which has no zone.
class UDateTime {
  public:
    engine::DateTime dateTime;

    // The minimum date-time, 0001-01-01T00:00:00, of no particular zone.
    UDateTime() = default;
    UDateTime(const engine::DateTime& plain) : dateTime(plain) {}
    operator engine::DateTime() const { return dateTime; }

    static UDateTime Utc(std::chrono::system_clock::time_point time);
    // The device's local time, with the device zone's offset at that moment.
    static UDateTime Local(std::chrono::system_clock::time_point time);

    DateTimeKind Kind() const { return kind; }
    // Minutes east of universal time; meaningful for a local time only.
    int UtcOffsetMinutes() const { return utcOffsetMinutes; }

    // 2026-06-01T14:30:05.25+02:00: fractional seconds only when not zero, then Z for universal time, the
    // offset for a local time and nothing for a time of no zone.
    std::string ToIso8601() const;
    // Reads that form back; fractions finer than a millisecond are dropped. Empty for any other text.
    static std::optional<UDateTime> FromIso8601(std::string_view text);

    bool operator==(const UDateTime&) const = default;

  private:
    UDateTime(const engine::DateTime& plain, DateTimeKind kind, int utcOffsetMinutes)
        : dateTime(plain), kind(kind), utcOffsetMinutes(utcOffsetMinutes) {}

    DateTimeKind kind = DateTimeKind::NoZone;
    int utcOffsetMinutes = 0;
};
