// The player's tag team in a map fight set up through the bridge: the tag avatar's cool-down, the
// switch that restarts the match with the partner in front, and the gauge the driver fills.
#include <gtest/gtest.h>

#include <string>

#include "fight/ComboManager.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::ComboManager;
using game::GameConstants;

class TagTeamE2E : public ::testing::Test {
protected:
    void start() {
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
        ASSERT_EQ(game.run("advance 5"), "ok");
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        ASSERT_TRUE(FightFramework::currentFight());
    }
    testing_support::TestGame game;
};

TEST_F(TagTeamE2E, TheCoverHoldsTheTagButtonForItsCoolDown) {
    start();
    // The HUD started 5 s ago; the cover runs for about 11 s from its start.
    ASSERT_EQ(game.run("advance 5"), "ok");
    EXPECT_EQ(game.run("active CoverAvatar"), "true");
    EXPECT_NE(game.run("click tagAvatar"), "ok") << "the covered avatar takes no press";
    EXPECT_FALSE(GameConstants::PlayerSwitch);
    ASSERT_EQ(game.run("advance 2"), "ok");
    EXPECT_EQ(game.run("active BattleGUI(Clone)/HUD/CoverAvatar"), "false");
}

TEST_F(TagTeamE2E, ASwitchRestartsTheMatchWithThePartnerInFrontAndASecondBringsTheFirstBack) {
    start();
    const auto firstFight = FightFramework::currentFight();
    ASSERT_EQ(game.run("hit 1 40"), "ok");
    ASSERT_EQ(game.run("call BattleGUI(Clone) switchPlayer"), "ok");
    EXPECT_EQ(game.run("exists SwitchDialog(Clone)"), "true");
    ASSERT_EQ(game.run("advance 1"), "ok");
    ASSERT_TRUE(FightFramework::currentFight());
    EXPECT_NE(FightFramework::currentFight(), firstFight) << "a new match runs";
    EXPECT_FALSE(GameConstants::PLayer1True);
    EXPECT_TRUE(GameConstants::PlayerSwitch);
    EXPECT_FLOAT_EQ(FightFramework::currentFight()->fighter(1).life, game::DefaultBattleGUI::Share->player1.totalLife)
        << "player 1 comes back at its full life";
    ASSERT_EQ(game.run("advance 2"), "ok");
    EXPECT_EQ(game.run("exists SwitchDialog(Clone)"), "false") << "the banner takes itself away";

    ASSERT_EQ(game.run("call BattleGUI(Clone) switchPlayer"), "ok");
    ASSERT_EQ(game.run("advance 1"), "ok");
    EXPECT_TRUE(GameConstants::PLayer1True);
}

TEST_F(TagTeamE2E, AnOpponentSwitchRestartsTheMatchWithTheLastMemberMarked) {
    start();
    const auto firstFight = FightFramework::currentFight();
    ASSERT_EQ(game.run("state EnemyLife 2"), "ok");
    ASSERT_EQ(game.run("state CardIndex -1"), "ok");
    ASSERT_EQ(game.run("call BattleGUI(Clone) EnemySwitch"), "ok");
    ASSERT_EQ(game.run("advance 1"), "ok");
    ASSERT_TRUE(FightFramework::currentFight());
    EXPECT_NE(FightFramework::currentFight(), firstFight) << "a new match runs";
    EXPECT_FALSE(GameConstants::Enemy1True);
    EXPECT_TRUE(GameConstants::EnemySwitch);
    EXPECT_FALSE(GameConstants::ExceptPlayerSwitch) << "cleared 0.8 s after the restart";
    EXPECT_EQ(game.run("active BattleGUI(Clone)/HUD/CrossEnemy"), "true");
}

} // namespace
