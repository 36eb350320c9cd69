/*
 * Converts calendar fields to seconds since 1970 and back through a whole day number, in integer
 * arithmetic. daysFromCivil and fromSeconds undo each other: both start the year in March, so the
 * leap day comes last, and both split time into 400-year eras of 146097 days. The conversions
 * check no fields; valid() is the separate check.
 */
#include "platform/engine/CalendarTime.hpp"

namespace engine {

namespace {
// Days from 1970-01-01 to y-m-d, after Howard Hinnant's days_from_civil.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: -1 gives era -1 and yoe
    // 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}
} // namespace

std::int64_t CalendarTime::dayNumber() const {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

std::int64_t CalendarTime::toSeconds() const { return dayNumber() * 86400 + hour * 3600 + minute * 60 + second; }

CalendarTime CalendarTime::fromSeconds(std::int64_t s) {
    // Rounds down, so -1 gives day -1 and 86399 seconds, which is 1969-12-31 23:59:59.
    std::int64_t z = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    std::int64_t secs = s - z * 86400;
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    CalendarTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs % 3600 / 60);
    t.second = static_cast<int>(secs % 60);
    return t;
}

int CalendarTime::dayOfWeek() const {
    const std::int64_t d = dayNumber();
    // Day 0 was a Thursday (4). Below -4 the remainder is zero or negative, so 6 is added: -5
    // gives 6, Saturday.
    return static_cast<int>(d >= -4 ? (d + 4) % 7 : (d + 5) % 7 + 6);
}

bool CalendarTime::valid() const {
    // The month is tested before daysInMonth uses it as a table index.
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) && hour >= 0 && hour < 24 &&
           minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

} // namespace engine
