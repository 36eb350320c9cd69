// The prize wheel and the daily rewards as a player meets them from the main menu, on a phone whose
// clock the script sets: the first visit's free spin, a spin and its prize, the free-spin clock, a
// spin bought for coins; one daily claim a local day in a zone behind UTC, day 4's spin, a broken
// streak, and a new player who never sees the window.
#include <gtest/gtest.h>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {

using testing_support::Dialogue;

TEST(PrizesE2E, TheWheelsFreeSpinItsPrizeAndASpinBoughtForCoins) {
    testing_support::TempDir data("dojo-wheel");
    const Dialogue dialogue = {
        {"set int FirstPlay 4", "ok"},
        {"save", "ok"},
        {"wait scene MainMenu 1", "ok"},
        {"clock set 2026-12-27T10:00:00", "ok"},
        {"advance 4", "ok"},
        {"call RewardCalendarWindow buttonCloseWindow", "ok"},
        {"call MainMenu(Clone) SpinningWheelClicked", "ok"},
        {"frames 2", "ok"},
        {"screens", "SpinningWheel(Clone)"},
        // The first visit finds the free spin due.
        {"get int TotalSpin", "1"},
        {"get int FreeSpinCheck", "1"},
        {"call SpinningWheel(Clone) Spin", "ok"},
        {"get int TotalSpin", "0"},
        {"get int FreeSpinCheck", "0"},
        {"get string PlayTime", "12/27/2026 10:00:04"},
        {"advance 8", "ok"},
        {"active SpinningWheel(Clone)/DialogueBox", "true"},
        {"text SpinningWheel(Clone)/DialogueBox/Panel/RewardText", "You won 100 coins!"},
        {"get int COINS_KEY", "200"},
        {"call SpinningWheel(Clone) CloseDialogueBox", "ok"},
        // Two hours on, the next free spin is due.
        {"clock advance 7200", "ok"},
        {"frames 1", "ok"},
        {"get int TotalSpin", "1"},
        {"call SpinningWheel(Clone) Spin", "ok"},
        {"advance 8", "ok"},
        {"call SpinningWheel(Clone) CloseDialogueBox", "ok"},
        {"get int TotalSpin", "0"},
        {"get int COINS_KEY", "400"},
        // No spin owned and none free: a spin costs 100 coins and turns at once.
        {"call SpinningWheel(Clone) Spin", "ok"},
        {"get int COINS_KEY", "300"},
        {"get int TotalSpin", "0"},
    };
    ASSERT_NO_FATAL_FAILURE(testing_support::play(dialogue, data));
}

TEST(PrizesE2E, OneDailyRewardALocalDayBehindUtc) {
    testing_support::TempDir data("dojo-daily");
    const std::string window = "MainMenu(Clone)/RewardCalendarWindow";
    const Dialogue dialogue = {
        {"set int FirstPlay 4", "ok"},
        {"save", "ok"},
        {"wait scene MainMenu 1", "ok"},
        {"clock set 2026-12-27T23:30:00 -480", "ok"},  // 15:30 on the 27th where the phone is
        {"advance 4", "ok"},
        {"active " + window + "/Canvas", "true"},
        {"call RewardCalendarWindow buttonClaim", "ok"},
        {"get int LastReward", "1"},
        {"get int COINS_KEY", "200"},
        {"call RewardCalendarWindow buttonClaim", "ok"},
        {"get int COINS_KEY", "200"},
        // An hour on UTC has reached the 28th; the phone's day has not.
        {"clock advance 3600", "ok"},
        {"frames 1", "ok"},
        {"call RewardCalendarWindow buttonClaim", "ok"},
        {"get int LastReward", "1"},
        {"get int COINS_KEY", "200"},
        {"text " + window + "/Canvas/Panel/TextTimeDue", "07:29:56"},
        // Past local midnight: day 2.
        {"clock advance 30600", "ok"},
        {"frames 1", "ok"},
        {"call RewardCalendarWindow buttonClaim", "ok"},
        {"get int LastReward", "2"},
        {"get int COINS_KEY", "350"},
        {"clock advance 86400", "ok"},
        {"frames 1", "ok"},
        {"call RewardCalendarWindow buttonClaim", "ok"},
        {"clock advance 86400", "ok"},
        {"frames 1", "ok"},
        // Day 4 pays one spin and no coins.
        {"call RewardCalendarWindow buttonClaim", "ok"},
        {"get int LastReward", "4"},
        {"get int TotalSpin", "1"},
        {"get int COINS_KEY", "550"},
        // Three days away: the streak starts again.
        {"clock advance 259200", "ok"},
        {"frames 1", "ok"},
        {"call RewardCalendarWindow buttonClaim", "ok"},
        {"get int LastReward", "1"},
    };
    ASSERT_NO_FATAL_FAILURE(testing_support::play(dialogue, data));
}

TEST(PrizesE2E, ANewPlayerNeverSeesTheDailyWindow) {
    testing_support::TempDir data("dojo-daily");
    const Dialogue dialogue = {
        // back from the tutorial fight, which a new player's first entry is
        {"state isfirstTime false", "ok"},
        {"set int FirstPlay 1", "ok"},
        {"wait scene MainMenu 1", "ok"},
        {"get int FirstPlay", "1"},
        {"active MainMenu(Clone)/RewardCalendarWindow/Canvas", "false"},
    };
    ASSERT_NO_FATAL_FAILURE(testing_support::play(dialogue, data));
}

} // namespace
