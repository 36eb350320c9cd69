/*
 * Answers what time it is from the machine's clock, a fixed instant or an instant that runs with
 * the game clock, adding whatever advance() has piled up. Time is worked out on each query, so
 * nothing has to tick.
 */
#include "platform/engine/WallClock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/engine/Clock.hpp"

namespace engine {

void WallClock::setFixed(std::int64_t utcSeconds) {
    mode_ = Mode::Fixed;
    base_ = utcSeconds;
    offset_ = 0;
    gameClock_ = nullptr;
}

void WallClock::setVirtual(std::int64_t utcSeconds, const Clock& gameClock) {
    mode_ = Mode::Virtual;
    base_ = utcSeconds;
    offset_ = 0;
    // Only the address is kept, so the game clock must outlive its use here.
    gameClock_ = &gameClock;
    startUnscaled_ = gameClock.preciseUnscaledTime();
}

void WallClock::setUtcOffsetMinutes(int minutes) {
    zoneSet_ = true;
    zoneMinutes_ = minutes;
}

int WallClock::utcOffsetMinutes() const {
    // Without a set zone, Fixed and Virtual modes report 0, which is UTC, and so do not depend on
    // the machine.
    if (zoneSet_ || mode_ != Mode::System) return zoneMinutes_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::int64_t WallClock::utcSeconds() const {
    switch (mode_) {
        case Mode::System:
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                       .count() + offset_;
        case Mode::Fixed: return base_ + offset_;
        case Mode::Virtual: {
            const double passed = gameClock_ ? gameClock_->preciseUnscaledTime() - startUnscaled_ : 0.0;
            // Frames of 1/60 s add up a hair short of whole seconds.
            return base_ + offset_ + static_cast<std::int64_t>(std::floor(passed + 1e-6));
        }
    }
    return base_;
}

} // namespace engine
