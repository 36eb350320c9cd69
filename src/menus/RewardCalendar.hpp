#pragma once
// RewardCalendar: which day of the daily rewards can be claimed now. One claim a local calendar day:
// the day after a claim pays the next day, a gap of two days or more starts again at day 1, and
// after the last day the cycle starts over. It reads the phone's wall clock at every check, so a
// night passing, a kill or a changed time zone are all seen as the phone shows them; an offer ad
// moves it a day ahead through `debugTime`, which is stored and kept.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "menus/CalendarReward.hpp"
#include "platform/engine/CalendarTime.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"

namespace game {

class RewardCalendar : public engine::ComponentOf<RewardCalendar> {
public:
    static constexpr const char* kLastRewardKey = "LastReward";
    static constexpr const char* kLastRewardTimeKey = "LastRewardTime";
    static constexpr const char* kDebugTimeKey = "DebugTime";
    static constexpr const char* kOfferKey = "Reward1";

    std::vector<CalendarReward> rewards;
    // The local date of the last claim, as stored; none before the first claim.
    std::optional<engine::CalendarTime> lastRewardTime;
    int availableReward = 0;  // the day that can be claimed now; 0 for none
    int lastReward = 0;       // the last day claimed in this cycle; 0 for none
    bool keepOpen = true;     // show the window even when nothing can be claimed
    int debugTime = 0;        // hours the calendar runs ahead of the phone's clock
    bool isCharUnlok = false;
    int addCoins = 500;
    bool initialised = false;

    engine::Event<int> onClaimPrize{"RewardCalendar.onClaimPrize"};
    engine::Event<bool, const std::string&> onInitialize{"RewardCalendar.onInitialize"};

    void onFirstFrame() override;
    void onApplicationPause(bool paused) override;

    void InitializeTimer();
    void CheckRewards();
    void ClaimPrize();
    // Seconds left until the next day can be claimed (the local midnight after the last claim).
    std::int64_t secondsToNextReward() const;

private:
    // The phone's local time moved by the offset, in seconds of that local clock.
    std::int64_t shiftedLocalSeconds() const;
    std::string roundTripText(std::int64_t localMidnight) const;
};

} // namespace game
