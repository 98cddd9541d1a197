/*
 * Converts between points in time and calendar fields, in local time or UTC. Going out, the time
 * is split into whole seconds for the C library and milliseconds kept apart; coming back, the two
 * are added together again. The local and UTC paths differ only in the C call they make.
 */
#include "engine/time/date_time.h"

#include <ctime>

namespace engine {
namespace {

DateTime FromTm(const std::tm& parts, std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // The remainder takes the sign of the time: 250 ms before the epoch gives -250, which becomes
    // 750 of the second before.
    const auto millis = duration_cast<milliseconds>(time.time_since_epoch()) % 1000;
    return {parts.tm_year + 1900,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            static_cast<int>(millis.count() < 0 ? millis.count() + 1000 : millis.count())};
}

std::tm ToTm(const DateTime& date) {
    std::tm parts{};
    parts.tm_year = date.Year - 1900;
    parts.tm_mon = date.Month - 1;
    parts.tm_mday = date.Day;
    parts.tm_hour = date.Hour;
    parts.tm_min = date.Minute;
    parts.tm_sec = date.Second;
    // A negative flag leaves it to mktime to work out whether daylight saving applies on that
    // date.
    parts.tm_isdst = -1;
    return parts;
}

std::time_t WholeSeconds(std::chrono::system_clock::time_point time) {
    // Floored, not truncated: 0.25 s before the epoch belongs to second -1, not 0.
    return std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
}

} // namespace

DateTime DateTime::Local(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = WholeSeconds(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return FromTm(parts, time);
}

DateTime DateTime::Utc(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = WholeSeconds(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return FromTm(parts, time);
}

std::chrono::system_clock::time_point DateTime::ToTimePointLocal() const {
    // A scratch copy, since mktime rewrites out-of-range fields: 32 January becomes 1 February.
    std::tm parts = ToTm(*this);
    return std::chrono::system_clock::from_time_t(mktime(&parts)) + std::chrono::milliseconds(Millisecond);
}

std::chrono::system_clock::time_point DateTime::ToTimePointUtc() const {
    std::tm parts = ToTm(*this);
    return std::chrono::system_clock::from_time_t(timegm(&parts)) + std::chrono::milliseconds(Millisecond);
}

} // namespace engine
