/*
 * Plays the prize wheel in a running game and checks its draws, its free spin every two hours, and
 * what a spin costs and pays. The fixture brings the game to the menu and fixes the clock, so
 * times stored by the wheel can be compared as exact text. Opening the wheel reads the spin count,
 * FreeSpinCheck and PlayTime and may grant a spin, so tests that need a certain state write these
 * before calling open(). The wheel's methods are then reached through script commands or the
 * shared instance, and engine time is advanced to let a spin finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "menus/SpinningWheelController.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;
using game::SpinningWheelController;

class SpinningWheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startToMenu();
        // The times expected in the tests are counted from this moment: 10:00:00 is the time of a
        // first spin, and 08:00:00 is two hours earlier.
        ASSERT_EQ(game.run("clock set 2026-12-27T10:00:00"), "ok");
    }
    // Opens the wheel and lets its first frames run.
    engine::Handle<SpinningWheelController> open() {
        // A fatal assertion cannot be used in a function that returns a value, so a failed open is
        // only recorded here. Callers check the returned handle before using it.
        EXPECT_EQ(game.run("open SubMenus/SpinningWheel"), "ok");
        game.engine().step();
        game.engine().step();
        return SpinningWheelController::instance;
    }
    engine::KeyValueStore& store() { return game.engine().store(); }
    bool spinButtonLive(const SpinningWheelController& wheel) {
        return wheel.spinBtn->get<engine::Button>()->interactable;
    }

    testing_support::TestGame game;
};

TEST_F(SpinningWheelTest, EveryDrawLandsInsideItsPrizesSector) {
    auto wheel = open();
    ASSERT_TRUE(wheel);
    struct Range {
        int from, to;
    };
    // Ranges start 60 degrees apart and hold 50 whole degrees each, which leaves a gap of ten
    // between neighbours: 55 to 64 belongs to no prize. No draw is expected from 295 up to the
    // full turn.
    const std::map<std::string, Range> sectors = {
        {"coins100", {5, 54}}, {"nothing", {65, 114}}, {"coins150", {125, 174}},
        {"coins200", {245, 294}}, {"retry", {185, 234}},
    };
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int angle = wheel->DecideReward();
        std::string kind = wheel->drawnKind();
        // Three prizes share the coins kind and differ only in the amount, so the amount is
        // appended to make keys such as coins150.
        if (kind == SpinningWheelController::kCoinsKind) kind += std::to_string(wheel->reward);
        ASSERT_TRUE(sectors.count(kind)) << kind;
        EXPECT_GE(angle, sectors.at(kind).from) << kind;
        EXPECT_LE(angle, sectors.at(kind).to) << kind;
        ++seen[kind];
    }
    // 20 : 35 : 25 : 10 : 20 out of 110.
    EXPECT_NEAR(seen["coins100"] / 3000.0, 20 / 110.0, 0.03);
    // This is the share with the widest scatter: the square root of 0.318 x 0.682 / 3000 is about
    // 0.0085. The tolerance of 0.03 is more than three times that.
    EXPECT_NEAR(seen["nothing"] / 3000.0, 35 / 110.0, 0.03);
    EXPECT_NEAR(seen["coins150"] / 3000.0, 25 / 110.0, 0.03);
    EXPECT_NEAR(seen["coins200"] / 3000.0, 10 / 110.0, 0.03);
    EXPECT_NEAR(seen["retry"] / 3000.0, 20 / 110.0, 0.03);
}

TEST_F(SpinningWheelTest, AFirstVisitGetsItsFreeSpinAndASpinLandsOnWhatItPays) {
    auto wheel = open();
    ASSERT_TRUE(wheel);
    // Opening alone grants the spin: the count goes to 1 and FreeSpinCheck to 1. The spin below
    // takes both back to 0 and stores its own time, from which the next wait is counted.
    EXPECT_EQ(GameConstants::getTotalSpin(), 1);
    EXPECT_EQ(store().getInt("FreeSpinCheck"), 1);
    EXPECT_TRUE(wheel->freeSpinDue());

    const int coinsBefore = GameConstants::getCoins();
    ASSERT_EQ(game.run("call SpinningWheel(Clone) Spin"), "ok");
    EXPECT_EQ(GameConstants::getTotalSpin(), 0);
    EXPECT_EQ(store().getInt("FreeSpinCheck"), 0);
    EXPECT_EQ(store().getString("PlayTime"), "12/27/2026 10:00:00");
    EXPECT_EQ(store().getInt("FirstSpin"), 2);
    EXPECT_FALSE(spinButtonLive(*wheel));
    EXPECT_FALSE(wheel->watchAdbtn->interactable);

    // The target holds whole turns plus the drawn angle. Ten turns and a draw of 5 degrees, for
    // example, make 3605.
    const float target = wheel->targetAngle();
    const float turns = std::floor(target / 360.f);
    EXPECT_GE(turns, 10.f);
    EXPECT_LE(turns, 39.f);
    // Kind and prize are noted while the wheel is still turning, so the payout is compared with
    // what was drawn for this spin.
    const std::string kind = wheel->drawnKind();
    const int prize = wheel->reward;

    game.engine().advance(8.0);
    // The angle is compared without reduction to one turn, so it has to read back as several
    // thousand degrees.
    EXPECT_FLOAT_EQ(wheel->spinningWheel->localEulerAngles().z, target);
    EXPECT_TRUE(wheel->dialogueBox->activeSelf());
    EXPECT_TRUE(spinButtonLive(*wheel));
    if (kind == SpinningWheelController::kCoinsKind) {
        EXPECT_EQ(GameConstants::getCoins(), coinsBefore + prize);
    } else if (kind == SpinningWheelController::kRetryKind) {
        EXPECT_EQ(GameConstants::getTotalSpin(), 1);
    } else {
        EXPECT_EQ(GameConstants::getCoins(), coinsBefore);
    }

    // The next free spin is due two hours after the last one.
    EXPECT_EQ(game.run("call SpinningWheel(Clone) CloseDialogueBox"), "ok");
    // A retry hands the spin back, so the count and the due state differ; the waiting time is
    // followed only for the other prizes.
    if (kind != SpinningWheelController::kRetryKind) {
        game.engine().step();
        EXPECT_FALSE(wheel->freeSpinDue());
        // The spin was stored at 10:00:00 and eight seconds have been played since: 7200 - 8 =
        // 7192 seconds, or 1:59:52.
        EXPECT_EQ(wheel->spinBtnChild1->child(1)->get<engine::Text>()->text, "1:59:52");
        ASSERT_EQ(game.run("clock advance 7200"), "ok");
        game.engine().step();
        EXPECT_TRUE(wheel->freeSpinDue());
        EXPECT_EQ(GameConstants::getTotalSpin(), 1);
    }
}

TEST_F(SpinningWheelTest, TheFreeSpinAddsNothingToOwnedSpinsAndAForeignFlagStopsIt) {
    struct Case {
        const char* name;
        int owned;
        int check;
        int spinsAfter;
        bool due;
    };
    // With no PlayTime stored, a flag of 0 makes the free spin due. It lifts a count of 0 to 1 but
    // leaves 3 at 3, and a flag of 2 blocks it.
    const Case cases[] = {
        {"no spins owned", 0, 0, 1, true},
        {"spins owned", 3, 0, 3, true},
        {"flag of another value", 0, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConstants::setTotalSpin(c.owned);
        store().setInt("FreeSpinCheck", c.check);
        store().remove("PlayTime");
        auto wheel = open();
        ASSERT_TRUE(wheel);
        EXPECT_EQ(GameConstants::getTotalSpin(), c.spinsAfter);
        EXPECT_EQ(wheel->freeSpinDue(), c.due);
        // The wheel is destroyed and a frame run so that the next case opens a new one, which
        // reads the values written for it.
        wheel->object().destroy();
        game.engine().step();
    }
}

TEST_F(SpinningWheelTest, ResetTimerMakesTheFreeSpinDueAtOnce) {
    GameConstants::setTotalSpin(0);
    store().setInt("FreeSpinCheck", 0);
    store().setString("PlayTime", "12/27/2026 09:30:00");  // half an hour ago: not due
    auto wheel = open();
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(wheel->freeSpinDue());
    // The reset moves the stored time to two hours before the clock, from 09:30 to 08:00, so the
    // normal waiting rule finds the spin due. dayCheck then applies that rule at once.
    ASSERT_EQ(game.run("call SpinningWheel(Clone) ResetTimer"), "ok");
    wheel->dayCheck();
    game.engine().step();
    EXPECT_TRUE(wheel->freeSpinDue());
    EXPECT_EQ(store().getString("PlayTime"), "12/27/2026 08:00:00");
}

TEST_F(SpinningWheelTest, WithoutASpinTheWheelSellsOneAndCoinsBuyFive) {
    store().setInt("FreeSpinCheck", 0);
    // One minute after the last spin no free one is due, so the count stays 0 and a spin has to be
    // paid for.
    store().setString("PlayTime", "12/27/2026 09:59:00");
    GameConstants::setTotalSpin(0);
    GameConstants::updateCoins(99);
    auto wheel = open();
    ASSERT_TRUE(wheel);

    // Too few coins: the store is asked for and nothing is spent or turned.
    ASSERT_EQ(game.run("call SpinningWheel(Clone) Spin"), "ok");
    EXPECT_EQ(GameConstants::getCoins(), 99);
    EXPECT_TRUE(spinButtonLive(*wheel));

    // updateCoins sets the balance and does not add to it. With exactly 100 the spin is bought and
    // used in one call, which leaves both coins and spins at 0.
    GameConstants::updateCoins(100);
    ASSERT_EQ(game.run("call SpinningWheel(Clone) Spin"), "ok");
    EXPECT_EQ(GameConstants::getCoins(), 0);
    EXPECT_EQ(GameConstants::getTotalSpin(), 0);
    EXPECT_FALSE(spinButtonLive(*wheel));
    game.engine().advance(8.0);

    // The spin just played may have paid coins or given a spin back. Both counts are therefore
    // read again here, and the purchase is checked by difference: 400 coins for five spins.
    GameConstants::updateCoins(450 + GameConstants::getCoins());
    const int before = GameConstants::getCoins();
    const int spins = GameConstants::getTotalSpin();
    ASSERT_EQ(game.run("call SpinningWheel(Clone) SpinWheelViaCoins"), "ok");
    EXPECT_EQ(GameConstants::getCoins(), before - 400);
    EXPECT_EQ(GameConstants::getTotalSpin(), spins + 5);
    EXPECT_EQ(wheel->totalNoOfSpin->text, std::to_string(spins + 5));
}

} // namespace
