/*
 * Pins how UDateTime turns dates into ISO 8601 text and back, and which zone kind each text
 * yields. The two tables of written dates also read each text back and compare, so the writer and
 * the reader must change together. Local times depend on the process-wide TZ variable, which a
 * TimeZone object sets for one case and puts back when its scope ends. The last test holds texts
 * that the reader must answer with nullopt.
 */
#include "core/services/u_date_time.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Sets the device's time zone for one test (POSIX TZ: "XXX-3" is three hours east of UTC).
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string because the pointer from getenv may no longer hold
        // it after setenv.
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        // Setting the variable alone is not enough: tzset makes the C library read it again.
        tzset();
    }
    ~TimeZone() {
        // An absent TZ is removed again, not set to an empty text, which would be a different
        // state.
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A copy would restore the zone a second time, at the end of its own scope.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> previous;
};

const system_clock::time_point juneNoonUtc = sys_days{year{2026} / June / 1} + hours{12};

} // namespace

TEST(StoredDate, TheMinimumDateHasNoZoneAndNoFraction) {
    EXPECT_EQ(UDateTime().ToIso8601(), "0001-01-01T00:00:00");
    EXPECT_EQ(UDateTime().Kind(), DateTimeKind::NoZone);
    EXPECT_EQ(UDateTime(engine::DateTime{}), UDateTime());
}

TEST(StoredDate, WritesIsoTextWithTheFractionOnlyWhenNotZeroAndTheZoneByKind) {
    struct Case {
        UDateTime date;
        std::string text;
    };
    // Trailing zeros of the fraction are dropped and leading ones kept: 250 ms gives ".25", 7 ms
    // gives ".007".
    for (const auto& [date, text] : std::vector<Case>{
             {UDateTime::Utc(juneNoonUtc), "2026-06-01T12:00:00Z"},
             {UDateTime::Utc(juneNoonUtc + milliseconds{250}), "2026-06-01T12:00:00.25Z"},
             {UDateTime::Utc(juneNoonUtc + milliseconds{7}), "2026-06-01T12:00:00.007Z"},
             {UDateTime::Utc(juneNoonUtc + milliseconds{120}), "2026-06-01T12:00:00.12Z"},
             {UDateTime(engine::DateTime{2024, 2, 29, 23, 59, 58, 500}), "2024-02-29T23:59:58.5"},
             {UDateTime(engine::DateTime{9999, 12, 31, 23, 59, 59, 999}), "9999-12-31T23:59:59.999"},
         }) {
        EXPECT_EQ(date.ToIso8601(), text);
        // A failed read is nullopt, which never equals a date, so it fails here without being
        // dereferenced.
        EXPECT_EQ(UDateTime::FromIso8601(text), date) << text;
    }
}

TEST(StoredDate, ALocalTimeCarriesTheDeviceZonesOffset) {
    struct Case {
        const char* zone;
        std::string text;
        int offsetMinutes;
    };
    for (const auto& [zone, text, offsetMinutes] : std::vector<Case>{
             {"XXX-3", "2026-06-01T15:00:00+03:00", 180},
             {"XXX+5:30", "2026-06-01T06:30:00-05:30", -330},
             {"UTC0", "2026-06-01T12:00:00+00:00", 0},
             // Summer time in Berlin on the test day.
             {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-06-01T14:00:00+02:00", 120},
         }) {
        // Must stand before the call to Local, whose result depends on the zone set here.
        TimeZone timeZone(zone);
        const UDateTime local = UDateTime::Local(juneNoonUtc);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local) << zone;
        EXPECT_EQ(local.UtcOffsetMinutes(), offsetMinutes) << zone;
        EXPECT_EQ(local.ToIso8601(), text) << zone;
        EXPECT_EQ(UDateTime::FromIso8601(text), local) << zone;
    }
}

TEST(StoredDate, ReadsTheFieldsAndTheZoneBack) {
    const auto read = UDateTime::FromIso8601("2026-03-09T07:05:03.1234567-04:00");
    ASSERT_TRUE(read);
    // Seven fraction digits are accepted but only milliseconds are kept: .1234567 becomes 123.
    EXPECT_EQ(read->dateTime, (engine::DateTime{2026, 3, 9, 7, 5, 3, 123}));
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    EXPECT_EQ(read->UtcOffsetMinutes(), -240);
    EXPECT_EQ(UDateTime::FromIso8601("2026-03-09T07:05:03Z")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(UDateTime::FromIso8601("2026-03-09T07:05:03")->Kind(), DateTimeKind::NoZone);
    // A plain date-time is the calendar fields, whatever the zone.
    EXPECT_EQ(static_cast<engine::DateTime>(*read), read->dateTime);
}

TEST(StoredDate, RefusesTextThatIsNotADateTime) {
    // Near misses of the accepted form: eight fraction digits fail where seven pass, and a
    // lower-case "z" fails where "Z" passes.
    for (const std::string text : {
             "",
             "2026-06-01",
             "2026-06-01 12:00:00",
             "2026-06-01T12:00",
             "26-06-01T12:00:00",
             "2026-6-01T12:00:00",
             "2026-02-29T00:00:00", // not a leap year
             "2026-04-31T00:00:00",
             "2026-13-01T00:00:00",
             "0000-01-01T00:00:00",
             "2026-06-01T24:00:00",
             "2026-06-01T12:60:00",
             "2026-06-01T12:00:60",
             "2026-06-01T12:00:00.",
             "2026-06-01T12:00:00.12345678",
             "2026-06-01T12:00:00+15:00",
             "2026-06-01T12:00:00+02:60",
             "2026-06-01T12:00:00+0200",
             "2026-06-01T12:00:00Zjunk",
             "2026-06-01T12:00:00z",
             "+026-06-01T12:00:00",
         })
        EXPECT_EQ(UDateTime::FromIso8601(text), std::nullopt) << text;
}
