// The end of an endless run through the driver: the player's fighter goes down, the end dialog
// opens after the end scene, shows the run and pays it once, plainly or by a late ad.
#include <gtest/gtest.h>

#include <string>

#include "fight/FighterEndlessRun.hpp"
#include "fight/InfiniteEndDialog.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::GameConstants;

// Drives one lost endless run per test, through driver command strings sent to a TestGame.
// loseTheRun() takes the fight to the open end dialog. The tests then press its claims and compare
// the coin count with the one read just before, and expectClosed() checks what the closing leaves
// behind. The waits come in pairs around a deadline: a long advance that must still show the old
// state, then a short one that must show the new.
class EndlessRunE2E : public ::testing::Test {
protected:
    // A run of five wins lost: the end dialog is open.
    void loseTheRun() {
        // The end scene stands in empty, so its opening marks the round end.
        testing_support::stubScreen(game.engine(), game::FighterEndlessRun::kLossScenePath);
        // A fatal failure inside a helper returns from that helper alone, so the wrapper is what
        // stops this setup here; the tests wrap loseTheRun() for the same reason.
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game, {}, {"state matchMode 8", "state Totalwins 5"}));
        ASSERT_EQ(game.run("advance 5"), "ok");
        // Switched off after the 5 s advance, because the round intro hands player 2 back to the
        // computer when it ends and would undo an earlier switch.
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        ASSERT_EQ(game.run("hit 1 1000"), "ok");
        ASSERT_TRUE(game.advanceUntil([&] { return exists("ArcadeModeCutSceneEnd(Clone)"); }, 6.0)) << "the round ends";
        // 6.9 s after the end scene appears the dialog must still be absent; 0.2 s more makes 7.1
        // s, so the opening is pinned to about 7 s.
        ASSERT_EQ(game.run("advance 6.9"), "ok");
        EXPECT_FALSE(exists("InfiniteEndMenu(Clone)"));
        ASSERT_EQ(game.run("advance 0.2"), "ok");
        ASSERT_TRUE(exists("InfiniteEndMenu(Clone)")) << "7 s after the round end";
    }
    // Any answer other than exactly "true" counts as absent.
    bool exists(const std::string& path) { return game.run("exists " + path) == "true"; }
    static int coins() { return GameConstants::getCoins(); }
    // After the close: the match over, the run counter cleared.
    void expectClosed() {
        EXPECT_FALSE(exists("InfiniteEndMenu(Clone)"));
        // The fight may already be gone by now, so no fight counts as over too, and the null test
        // must come first.
        EXPECT_TRUE(!FightFramework::currentFight() || FightFramework::currentFight()->matchOver()) << "the match is over";
        EXPECT_EQ(GameConstants::Totalwins, 0);
    }
    testing_support::TestGame game;
};

// Follows the plain claim from the labels to the closed dialog. The labels are multiples of the
// base 60 (120, 180, 240), while the plain claim itself adds 120 coins.
TEST_F(EndlessRunE2E, TheDialogShowsTheRunAndThePlainClaimPaysOnceAndEndsTheMatch) {
    ASSERT_NO_FATAL_FAILURE(loseTheRun());
    const std::string dialog = "InfiniteEndMenu(Clone)/";
    EXPECT_EQ(game.run("text " + dialog + "Reward/RewardLabel"), "60");
    EXPECT_EQ(game.run("text " + dialog + "RewardMultiplierSlider/CoinLabel2x"), "120");
    EXPECT_EQ(game.run("text " + dialog + "RewardMultiplierSlider/CoinLabel3x"), "180");
    EXPECT_EQ(game.run("text " + dialog + "RewardMultiplierSlider/CoinLabel4x"), "240");
    EXPECT_EQ(game.run("text " + dialog + "VictoryBase/Victories"), "5");
    EXPECT_EQ(game.run("get int ArcadeScore"), "5");
    // Read once the dialog is open, so coins gained earlier in the fight stay out of the
    // difference.
    const int before = coins();
    ASSERT_EQ(game.run("click " + dialog + "ClaimBtn"), "ok");
    EXPECT_EQ(coins(), before + 120);
    EXPECT_NE(game.run("click " + dialog + "ClaimBtn"), "ok") << "the claims are locked";
    // Calls the handler directly, past the locked button, so the handler itself has to refuse a
    // second payout.
    ASSERT_EQ(game.run("call InfiniteEndMenu(Clone) OnClaim"), "ok");
    EXPECT_EQ(coins(), before + 120) << "a second claim pays nothing";
    // Still open 2.9 s after the claim, closed at 3.1 s: the match ends with the closing, not with
    // the payment.
    ASSERT_EQ(game.run("advance 2.9"), "ok");
    EXPECT_TRUE(exists("InfiniteEndMenu(Clone)"));
    ASSERT_TRUE(FightFramework::currentFight());
    EXPECT_FALSE(FightFramework::currentFight()->matchOver());
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    expectClosed();
    EXPECT_EQ(coins(), before + 120);
}

// Two payouts compete here: the ad claim is pressed first, but its reward is still outstanding
// when the plain claim goes through. The run must pay 120 once, whichever answer comes last.
TEST_F(EndlessRunE2E, APlainClaimWhileTheAdClaimWaitsIsTheOnlyPayout) {
    ASSERT_NO_FATAL_FAILURE(loseTheRun());
    const std::string dialog = "InfiniteEndMenu(Clone)/";
    const int before = coins();
    // The ad is watched, and its reward is reported a moment after it left the screen.
    ASSERT_EQ(game.run("ad fill"), "ok");
    ASSERT_EQ(game.run("ad reward-after-close on"), "ok");
    ASSERT_EQ(game.run("click " + dialog + "Claim2xBtn"), "ok");
    EXPECT_NE(game.run("click " + dialog + "ClaimBtn"), "ok") << "both claims are off right after the press";
    // The condition is itself the click: it is tried repeatedly until one is accepted, and that
    // accepted press is the plain claim, so no further click follows.
    ASSERT_TRUE(game.advanceUntil([&] { return game.run("click " + dialog + "ClaimBtn") == "ok"; }, 20.0))
        << "the claims come back while the ad's answer is still awaited";
    EXPECT_EQ(coins(), before + 120);
    ASSERT_EQ(game.run("advance 3.1"), "ok");
    expectClosed();
    // Keeps the game running after the close, so a late ad reward has time to arrive and be turned
    // down.
    ASSERT_EQ(game.run("advance 5"), "ok");
    EXPECT_EQ(coins(), before + 120) << "the paid run takes no ad reward";
}

// Covers the ad claim that pays normally, with no plain claim beside it.
TEST_F(EndlessRunE2E, ThePaidAdPaysTheHubsPartAndTheMultipliedRewardThenCloses) {
    ASSERT_NO_FATAL_FAILURE(loseTheRun());
    const int before = coins();
    ASSERT_EQ(game.run("ad fill"), "ok");
    ASSERT_EQ(game.run("click InfiniteEndMenu(Clone)/Claim2xBtn"), "ok");
    // Read while the dialog is still open, since the expected sum depends on the multiplier this
    // press settled on.
    const int multiplier = game::InfiniteEndDialog::share->chosenMultiplier();
    ASSERT_TRUE(game.advanceUntil([&] { return coins() != before; }, 15.0)) << "the ad pays";
    // The wait ends at the first change in coins, so both parts must be in by then. With a
    // multiplier of 2 that is 150 + 20 + 120 = 290.
    EXPECT_EQ(coins(), before + 5 * 30 + 20 + 60 * multiplier);
    ASSERT_EQ(game.run("advance 3.1"), "ok");
    expectClosed();
    EXPECT_EQ(coins(), before + 5 * 30 + 20 + 60 * multiplier);
}

} // namespace
