/*
 * Converts date-times between clock readings, calendar fields with a zone kind, and ISO 8601 text.
 * For parsing, a Cursor passes once over the text, and each step either advances or records a
 * failure. FromIso8601 can therefore read the fields straight through before it tests the outcome
 * and checks that the date exists.
 */
#include "core/services/u_date_time.h"

#include <cstdlib>
#include <fmt/format.h>

namespace {

// Walks a date-time text; any mismatch marks it failed, and the caller checks once at the end.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text(text) {}

    // Reads exactly `count` digits: with a count of 2, "07" gives 7, while "7-" fails at the dash
    // and gives 0.
    int Digits(size_t count) {
        int value = 0;
        for (size_t i = 0; i < count; ++i, ++at) {
            if (at >= text.size() || !IsDigit(text[at])) return Fail();
            value = value * 10 + (text[at] - '0');
        }
        return value;
    }
    // One to seven digits, as the file's writers have used; the first three are the milliseconds.
    int Milliseconds() {
        // "5" is padded to 500 and "1234567" gives 123. Digits past the third are still stepped
        // over, so that the zone can be read next.
        int value = 0;
        size_t count = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at, ++count)
            if (count < 3) value = value * 10 + (text[at] - '0');
        if (count == 0 || count > 7) return Fail();
        for (; count < 3; ++count) value *= 10;
        return value;
    }
    void Expect(char expected) {
        if (!Accept(expected)) Fail();
    }
    bool Accept(char expected) {
        if (at >= text.size() || text[at] != expected) return false;
        ++at;
        return true;
    }
    // Text left over counts as a failure too, so a full date followed by a stray character is
    // refused.
    bool Succeeded() const { return !failed && at == text.size(); }

  private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    int Fail() {
        // The flag is never cleared, so a later match cannot hide an earlier mismatch.
        failed = true;
        return 0;
    }

    std::string_view text;
    size_t at = 0;
    bool failed = false;
};

bool IsValid(const engine::DateTime& date) {
    using namespace std::chrono;
    // ok() knows the month lengths and leap years: 2024-02-29 passes and 2025-02-29 does not.
    const year_month_day day{year{date.Year}, month{static_cast<unsigned>(date.Month)},
                             std::chrono::day{static_cast<unsigned>(date.Day)}};
    return date.Year >= 1 && day.ok() && date.Hour < 24 && date.Minute < 60 && date.Second < 60;
}

} // namespace

UDateTime UDateTime::Utc(std::chrono::system_clock::time_point time) {
    return {engine::DateTime::Utc(time), DateTimeKind::Utc, 0};
}

UDateTime UDateTime::Local(std::chrono::system_clock::time_point time) {
    const engine::DateTime local = engine::DateTime::Local(time);
    // The local fields read as if they were universal time lie ahead of the moment by the zone's offset.
    const auto offset = std::chrono::round<std::chrono::minutes>(local.ToTimePointUtc() - time);
    // Rounded, not cut: the fields hold nothing finer than a millisecond, so the difference can
    // fall just short of a whole minute, and cutting would turn 120 into 119.
    return {local, DateTimeKind::Local, static_cast<int>(offset.count())};
}

std::string UDateTime::ToIso8601() const {
    const engine::DateTime& d = dateTime;
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.Year, d.Month, d.Day, d.Hour,
                                   d.Minute, d.Second);
    if (d.Millisecond != 0) {
        std::string fraction = fmt::format("{:03}", d.Millisecond);
        // 250 ms is written as .25 and 5 ms as .005. The test for zero above guarantees that a
        // digit is left.
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += '.' + fraction;
    }
    switch (kind) {
    case DateTimeKind::Utc:
        text += 'Z';
        break;
    case DateTimeKind::Local: {
        // The sign is written separately, since dividing a negative offset would put a minus on
        // both parts: -330 becomes -05:30.
        const int minutes = std::abs(utcOffsetMinutes);
        text += fmt::format("{}{:02}:{:02}", utcOffsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
        break;
    }
    case DateTimeKind::NoZone:
        break;
    }
    return text;
}

std::optional<UDateTime> UDateTime::FromIso8601(std::string_view text) {
    Cursor in(text);
    engine::DateTime d;
    d.Year = in.Digits(4);
    in.Expect('-');
    d.Month = in.Digits(2);
    in.Expect('-');
    d.Day = in.Digits(2);
    in.Expect('T');
    d.Hour = in.Digits(2);
    in.Expect(':');
    d.Minute = in.Digits(2);
    in.Expect(':');
    d.Second = in.Digits(2);
    if (in.Accept('.')) d.Millisecond = in.Milliseconds();

    DateTimeKind kind = DateTimeKind::NoZone;
    int offset = 0;
    // Accept moves on only when it matches, so trying Z, + and - in turn consumes nothing when the
    // text has no zone.
    if (in.Accept('Z')) {
        kind = DateTimeKind::Utc;
    } else if (const bool east = in.Accept('+'); east || in.Accept('-')) {
        kind = DateTimeKind::Local;
        const int hours = in.Digits(2);
        in.Expect(':');
        const int minutes = in.Digits(2);
        if (hours > 14 || minutes >= 60) return std::nullopt;
        // The sign applies to hours and minutes together, so -05:30 gives -330.
        offset = (east ? 1 : -1) * (hours * 60 + minutes);
    }
    if (!in.Succeeded() || !IsValid(d)) return std::nullopt;
    return UDateTime(d, kind, offset);
}
