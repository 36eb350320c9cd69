#pragma once
// WallClock: the date and time of day as the phone's clock shows them, with a time zone. It is
// injectable: tests and scripts fix it or let it follow the game's unscaled time, so daily rewards
// and "days since first start" can be played through in virtual time.
#include <cstdint>

#include "platform/engine/CalendarTime.hpp"

namespace engine {

class Clock;

class WallClock {
public:
    enum class Mode {
        System,   // the machine's clock and time zone
        Fixed,    // a set instant; only set() and advance() move it
        Virtual,  // a set instant plus the unscaled game time passed since it was set
    };

    // Follows the machine's clock.
    WallClock() = default;

    Mode mode() const { return mode_; }
    void useSystem() { mode_ = Mode::System; }
    // Fixes the clock at a UTC instant (seconds since 1970).
    void setFixed(std::int64_t utcSeconds);
    // Starts the clock at a UTC instant and lets it run with the game's unscaled time.
    void setVirtual(std::int64_t utcSeconds, const Clock& gameClock);
    // Moves a fixed or virtual clock on (a phone whose owner changed the date, a night passing).
    void advance(std::int64_t seconds) { offset_ += seconds; }

    // Minutes east of UTC; System mode reads the machine's unless one was set.
    void setUtcOffsetMinutes(int minutes);
    int utcOffsetMinutes() const;

    std::int64_t utcSeconds() const;
    CalendarTime utcNow() const { return CalendarTime::fromSeconds(utcSeconds()); }
    CalendarTime localNow() const { return CalendarTime::fromSeconds(utcSeconds() + utcOffsetMinutes() * 60LL); }

private:
    Mode mode_ = Mode::System;
    std::int64_t base_ = 0;
    std::int64_t offset_ = 0;
    double startUnscaled_ = 0;
    const Clock* gameClock_ = nullptr;
    bool zoneSet_ = false;
    int zoneMinutes_ = 0;
};

} // namespace engine
