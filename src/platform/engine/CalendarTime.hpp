#pragma once
// CalendarTime: a calendar date and time of day (no zone of its own), with the conversions to and
// from seconds since 1970-01-01 00:00 that wall clocks and stored dates need.
#include <cstdint>

namespace engine {

struct CalendarTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;

    bool operator==(const CalendarTime&) const = default;

    // Seconds since 1970-01-01 00:00 of the same clock (proleptic Gregorian calendar).
    std::int64_t toSeconds() const;
    static CalendarTime fromSeconds(std::int64_t seconds);
    // 0 Sunday .. 6 Saturday.
    int dayOfWeek() const;
    // Whole days since 1970-01-01.
    std::int64_t dayNumber() const;
    bool valid() const;
};

} // namespace engine
