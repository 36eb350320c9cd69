/*
 * Works out which daily reward is due by comparing calendar dates, and pays it. InitializeTimer
 * loads the hour offset, runs the first check and tells the listeners; CheckRewards then rebuilds
 * the state from the store each time it is called. ClaimPrize pays the due day, stores the day,
 * date and offset, and checks again, which closes the day. Dates are reckoned on local time plus
 * the offset, both when written and when compared.
 */
#include "menus/RewardCalendar.hpp"

#include <cstdio>
#include <cstdlib>

#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr std::int64_t kDay = 24 * 3600;
constexpr int kSpinDay = 4;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }
const engine::WallClock& wallClock() { return engine::Engine::current().system<engine::Device>().wallClock(); }

// "2026-12-27T00:00:00.0000000-08:00": only the date counts; the time and zone are read to be sure
// the text is one this calendar wrote.
std::optional<engine::CalendarTime> parseClaimDate(const std::string& text) {
    engine::CalendarTime t;
    int fraction = 0, zoneHours = 0, zoneMinutes = 0, used = 0;
    char sign = 0;
    // The final %n adds nothing to the count sscanf returns, so a full match is 10; comparing
    // `used` with the length rejects trailing text.
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7d%c%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour,
                              &t.minute, &t.second, &fraction, &sign, &zoneHours, &zoneMinutes, &used);
    if (n != 10 || used != static_cast<int>(text.size()) || (sign != '+' && sign != '-') || !t.valid())
        return std::nullopt;
    t.hour = t.minute = t.second = 0;
    return t;
}

} // namespace

void RewardCalendar::onFirstFrame() { InitializeTimer(); }

void RewardCalendar::onApplicationPause(bool /*paused*/) { CheckRewards(); }

std::int64_t RewardCalendar::shiftedLocalSeconds() const {
    const auto& wall = wallClock();
    return wall.utcSeconds() + wall.utcOffsetMinutes() * 60LL + debugTime * 3600LL;
}

std::string RewardCalendar::roundTripText(std::int64_t localMidnight) const {
    const engine::CalendarTime t = engine::CalendarTime::fromSeconds(localMidnight);
    const int zone = wallClock().utcOffsetMinutes();
    char out[48];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02d.0000000%c%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, zone < 0 ? '-' : '+', std::abs(zone) / 60, std::abs(zone) % 60);
    return out;
}

void RewardCalendar::InitializeTimer() {
    // Before the first fight of a new player the calendar does not start: no check, no window.
    if (store().getInt("FirstPlay", 0) == 0) return;
    // The offset must be loaded before the check, which reckons today's date with it.
    debugTime = store().getInt(kDebugTimeKey, 0);
    CheckRewards();
    initialised = true;
    onInitialize.raise(false, std::string());
}

void RewardCalendar::CheckRewards() {
    lastReward = store().getInt(kLastRewardKey, 0);
    const std::string stored = store().getString(kLastRewardTimeKey, "");
    lastRewardTime.reset();
    if (stored.empty()) {
        availableReward = 1;
        return;
    }
    lastRewardTime = parseClaimDate(stored);
    if (!lastRewardTime) {
        engine::Log::error("RewardCalendar.CheckRewards: \"LastRewardTime\" holds '" + stored +
                           "', no claim time; day 1 is due");
        availableReward = 1;
        // The reset is in memory only; the stored day stays until the next claim overwrites it.
        lastReward = 0;
        return;
    }
    const std::int64_t today = engine::CalendarTime::fromSeconds(shiftedLocalSeconds()).dayNumber();
    // Dates are compared, not elapsed hours: a claim at 23:50 gives 1 at 00:10. A clock set back
    // gives a negative number, and nothing is due.
    const std::int64_t days = today - lastRewardTime->dayNumber();
    if (days <= 0) {
        availableReward = 0;
    } else if (days == 1) {
        availableReward = lastReward + 1;
        // With seven rewards, 7 claimed yesterday makes day 1 due, not 8, and the zeroed
        // lastReward clears the claimed marks.
        if (lastReward == static_cast<int>(rewards.size())) {
            availableReward = 1;
            lastReward = 0;
        }
    } else {
        availableReward = 1;
        lastReward = 0;
    }
}

// At 22:30 on the day of the claim this is 5,400. Once the next day is due it is zero or less.
std::int64_t RewardCalendar::secondsToNextReward() const {
    if (!lastRewardTime) return 0;
    return (lastRewardTime->dayNumber() + 1) * kDay - shiftedLocalSeconds();
}

void RewardCalendar::ClaimPrize() {
    if (availableReward < 1) {
        engine::Log::error("Error! The player is trying to claim the same reward twice.");
        CheckRewards();
        return;
    }
    const int day = availableReward;
    store().setInt(kLastRewardKey, day);
    if (day > static_cast<int>(rewards.size())) {
        engine::Log::error("RewardCalendar.ClaimPrize: no reward for day " + std::to_string(day));
    } else if (day == kSpinDay) {
        GameConstants::setTotalSpin(GameConstants::getTotalSpin() + 1);
    } else {
        GameConstants::updateCoins(GameConstants::getCoins() + rewards[static_cast<std::size_t>(day - 1)].reward);
        HeaderMenuListener::refreshCoins();
    }
    // Listeners run while the old claim date is still stored. One that called CheckRewards after a
    // claim of day 3 on consecutive days would find day 4 due.
    onClaimPrize.raise(day);
    const std::int64_t shifted = shiftedLocalSeconds();
    // Takes off the time of day to reach midnight: 100,000 loses 13,600 and leaves 86,400. The
    // double modulo keeps the remainder positive for negative seconds too.
    store().setString(kLastRewardTimeKey, roundTripText(shifted - ((shifted % kDay) + kDay) % kDay));
    // The date was reckoned with this offset. Without it, a claim made 24 hours ahead would be
    // dated tomorrow after a restart, and the next day would come late.
    store().setInt(kDebugTimeKey, debugTime);
    // The day, its time and what it paid go to disk together: a kill never pays a day twice.
    engine::Engine::current().flushStore();
    CheckRewards();
}

} // namespace game
