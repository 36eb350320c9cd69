#include <gtest/gtest.h>

#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "support/BridgeFight.hpp"

namespace {

using fightkit::FightFramework;

// The fight tools act on the running fight the way the fight itself would.
TEST(TestingToolsListinerTest, FightToolsChangeTheRunningFight) {
    testing_support::TestGame game;
    ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
    ASSERT_EQ(game.run("advance 4"), "ok");  // past the intros
    ASSERT_EQ(game.run("open SubMenus/TestingTools"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    auto fight = FightFramework::currentFight();
    ASSERT_NE(fight, nullptr);
    const float full = static_cast<float>(FightFramework::fighter2->myDefinition->lifePoints);

    ASSERT_EQ(game.run("call TestingTools(Clone) MinHealthOpponent"), "ok");
    EXPECT_FLOAT_EQ(fight->fighter(2).life, 10.f);
    ASSERT_EQ(game.run("call TestingTools(Clone) MaxHealthOpponent"), "ok");
    EXPECT_FLOAT_EQ(fight->fighter(2).life, full);

    // The panel takes the opponent as computer-run: the first press hands it to a human.
    ASSERT_EQ(game.run("call TestingTools(Clone) aiToggle"), "ok");
    EXPECT_FALSE(FightFramework::IsAiControlled(2));
    ASSERT_EQ(game.run("call TestingTools(Clone) aiToggle"), "ok");
    EXPECT_TRUE(FightFramework::IsAiControlled(2));

    ASSERT_EQ(game.run("call TestingTools(Clone) WinRound"), "ok");
    ASSERT_EQ(game.run("frames 3"), "ok");
    EXPECT_EQ(fight->fighter(1).roundsWon, 1) << "player 2 lost the round";
}

} // namespace
