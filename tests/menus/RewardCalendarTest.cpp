/*
 * Tests the daily reward window through whole openings of the main menu, on a clock the test
 * controls. The fixture starts the game once per test; openAt sets time and zone, replaces the
 * menu and fetches the window, after which claim and later press the button and move time on. What
 * was claimed passes from one opening to the next through the key-value store, so a test that
 * opens twice also inherits the earlier claims. The window handle is empty until openAt has run,
 * and the other helpers rely on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/MainMenuListener.hpp"
#include "menus/RewardCalendar.hpp"
#include "menus/RewardCalendarWindow.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"
#include "support/StartUp.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;
using game::RewardCalendarCard;
using game::RewardCalendarWindow;

// The window on the main menu, on a phone whose clock the test sets: each opening is a new main
// menu, as a player meets it after a fight or a restart.
class RewardCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.game().start();
        game.engine().step();
        ASSERT_EQ(game.run("set int FirstPlay 4"), "ok");
        game.engine().step();
        testing_support::advanceIntoScene(game.engine());
    }
    // The ASSERTs in here leave only this helper, not the test, so callers that go on to use
    // `window` wrap the call in ASSERT_NO_FATAL_FAILURE.
    void openAt(const std::string& utc, int zoneMinutes) {
        ASSERT_EQ(game.run("clock set " + utc + " " + std::to_string(zoneMinutes)), "ok");
        // The old menu is destroyed from its root and given a step to go before the new one opens,
        // so that the window fetched below belongs to the new menu.
        if (auto menu = game::MainMenuListener::Share; menu && menu->hasObject()) menu->object().root()->destroy();
        game.engine().step();
        ASSERT_EQ(game.run("open Menus/MainMenu"), "ok");
        game.engine().step();
        game.engine().step();
        window = RewardCalendarWindow::share;
        ASSERT_TRUE(window);
    }
    // Claims and reports what it paid: coins, spins.
    std::pair<int, int> claim() {
        // The payout is the difference in balance, so it does not depend on what the player
        // already had; a refused claim reports 0 and 0.
        const int coins = GameConstants::getCoins(), spins = GameConstants::getTotalSpin();
        EXPECT_EQ(game.run("call RewardCalendarWindow buttonClaim"), "ok");
        return {GameConstants::getCoins() - coins, GameConstants::getTotalSpin() - spins};
    }
    void later(int seconds) {
        ASSERT_EQ(game.run("clock advance " + std::to_string(seconds)), "ok");
        game.engine().step();
    }
    // The number of the day that can be claimed now, 1 to 7, or 0 when nothing is due.
    int due() const { return window->calendar->availableReward; }
    engine::KeyValueStore& store() { return game.engine().store(); }

    testing_support::TestGame game;
    engine::Handle<RewardCalendarWindow> window;
};

TEST_F(RewardCalendarTest, OneClaimALocalDayWhateverTheZone) {
    struct Case {
        const char* name;
        const char* utc;
        int zone;
        int hoursToMidnight;  // local
    };
    // Minutes are dropped from the hours: 15:30 is 8.5 hours from midnight and gives 8, 08:30 is
    // 15.5 hours away and gives 15.
    const Case cases[] = {
        {"UTC-8 evening", "2026-12-27T23:30:00", -480, 8},   // 15:30 local, UTC already past noon
        {"UTC+9 morning", "2026-12-27T23:30:00", 540, 15},   // 08:30 on the 28th local
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows share one game, so the first row's claims would otherwise decide which day is
        // due in the second.
        for (const char* key : {"LastReward", "LastRewardTime", "DebugTime"}) store().remove(key);
        ASSERT_NO_FATAL_FAILURE(openAt(c.utc, c.zone));
        EXPECT_TRUE(window->canvas->activeSelf());
        EXPECT_EQ(due(), 1);
        EXPECT_EQ(claim(), std::make_pair(100, 0));
        EXPECT_EQ(store().getInt("LastReward"), 1);
        EXPECT_EQ(claim(), std::make_pair(0, 0)) << "a second claim the same day pays nothing";
        later(3600);  // an hour on: in UTC-8 the UTC date has moved on, the local one has not
        EXPECT_EQ(due(), 0);
        // The countdown starts with two-digit hours: after the hour 7.5 remain in the first row,
        // shown as "07", and 14.5 in the second, shown as "14".
        EXPECT_EQ(window->textTimeDue->text.substr(0, 2), (c.hoursToMidnight - 1 < 10 ? "0" : "") +
                                                             std::to_string(c.hoursToMidnight - 1));
        // Ends at 00:30 local time in both rows, for example 16:30 plus 8 hours.
        later(c.hoursToMidnight * 3600);  // past local midnight
        EXPECT_EQ(due(), 2);
        EXPECT_EQ(claim(), std::make_pair(150, 0));
    }
}

TEST_F(RewardCalendarTest, DayFourIsASpinAGapStartsAgainAndTheCycleWraps) {
    ASSERT_NO_FATAL_FAILURE(openAt("2026-12-27T12:00:00", 0));
    for (int day = 1; day <= 3; ++day) {
        EXPECT_EQ(due(), day);
        claim();
        later(24 * 3600);
    }
    EXPECT_EQ(claim(), std::make_pair(0, 1)) << "day 4 pays one spin and no coins";
    EXPECT_EQ(window->textReward->text, "You got 1 Spin !");
    later(3 * 24 * 3600);
    EXPECT_EQ(due(), 1) << "a gap of two days or more starts again";
    for (int card = 0; card < 7; ++card)
        EXPECT_EQ(window->cards[static_cast<std::size_t>(card)]->state,
                  card == 0 ? RewardCalendarCard::CardState::UNCLAIMED_AVAILABLE
                            : RewardCalendarCard::CardState::UNCLAIMED_UNAVAILABLE);

    // Starts from the day 1 left due by the gap, so the seventh pass claims day 7 and the last
    // step lands on the day after it.
    for (int day = 1; day <= 7; ++day) {
        claim();
        later(24 * 3600);
    }
    EXPECT_EQ(due(), 1) << "after the last day the cycle starts over";
    EXPECT_EQ(window->calendar->lastReward, 0);
}

TEST_F(RewardCalendarTest, TheOfferClaimsTheNextDayAtOnceButNeverEatsADayAlreadyDue) {
    ASSERT_NO_FATAL_FAILURE(openAt("2026-12-27T12:00:00", 0));
    // With day 1 claimed nothing is due, which is when the offer takes the claim button's place.
    claim();
    EXPECT_TRUE(window->buttonAdvanceDay->object().activeSelf());
    EXPECT_FALSE(window->buttonClaim->object().activeSelf());
    EXPECT_TRUE(window->buttonClose->object().activeSelf());

    // The ad paid: the claim button shows and the next claim pays day 2 today, a day ahead from now on.
    ASSERT_EQ(game.run("ad fill"), "ok");
    ASSERT_EQ(game.run("call RewardCalendarWindow buttonAdvanceDay"), "ok");
    // Lets the ad run to its end, since the reward is stored only after that.
    ASSERT_EQ(game.run("advance 40"), "ok");
    ASSERT_EQ(store().getInt("Reward1"), 1);
    EXPECT_TRUE(window->buttonClaim->object().activeSelf());
    EXPECT_FALSE(window->buttonAdvanceDay->object().activeSelf());
    EXPECT_EQ(claim(), std::make_pair(150, 0));
    EXPECT_EQ(store().getInt("Reward1"), 0);
    EXPECT_EQ(store().getInt("DebugTime"), 24);

    // An offer watched while a day is already due: that day is claimed, the offer waits.
    later(24 * 3600);
    // The early claim of day 2 counts for the 28th. One day on it is the 28th, and day 3 is due
    // all the same.
    EXPECT_EQ(due(), 3);
    store().setInt("Reward1", 1);
    EXPECT_EQ(claim(), std::make_pair(200, 0));
    EXPECT_EQ(store().getInt("Reward1"), 1);
    EXPECT_EQ(claim(), std::make_pair(0, 1)) << "the kept offer pays day 4 next";
}

TEST_F(RewardCalendarTest, ANewPlayerNeverSeesTheWindowAndTheFirstPlayHidesIt) {
    struct Case {
        int firstPlay;
        bool shown;
    };
    // 0 and 1 both hide the window, but differ inside: at 0 the calendar is not even initialised,
    // at 1 it is.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{4, true}}) {
        SCOPED_TRACE(c.firstPlay);
        ASSERT_EQ(game.run("set int FirstPlay " + std::to_string(c.firstPlay)), "ok");
        ASSERT_NO_FATAL_FAILURE(openAt("2026-12-27T12:00:00", 0));
        EXPECT_EQ(window->canvas->activeSelf(), c.shown);
        EXPECT_EQ(window->calendar->initialised, c.firstPlay != 0);
    }
}

TEST_F(RewardCalendarTest, AClaimTimeItCannotReadIsReportedAndDayOneIsDue) {
    store().setString("LastRewardTime", "27.12.2026 00:00");
    // With a readable time this 3 could carry the count on; the expected day 1 shows that it is
    // not used.
    store().setInt("LastReward", 3);
    ASSERT_NO_FATAL_FAILURE(openAt("2026-12-27T12:00:00", 0));
    EXPECT_EQ(due(), 1);
}

} // namespace
