// The round dialog of a tag-team map fight: the opponent's first fighter goes down, the dialog
// offers its fight button a second after it opens, and the button's advert break ends in the
// opponent's partner fighting a new match.
#include <gtest/gtest.h>

#include <string>

#include "fight/RoundAlertDialoge.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::GameConstants;

class RoundDialogE2E : public ::testing::Test {
protected:
    void start() {
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
        ASSERT_EQ(game.run("advance 5"), "ok");
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        ASSERT_TRUE(FightFramework::currentFight());
    }
    bool exists(const std::string& path) { return game.run("exists " + path) == "true"; }
    // Advances frame by frame until the test holds, at most `seconds`; the time it took, or -1.
    template <class Test>
    double advanceUntil(Test test, double seconds) {
        const double frame = game.engine().frameLength();
        for (double t = 0; t <= seconds; t += frame) {
            if (test()) return t;
            game.engine().step();
        }
        return -1;
    }
    testing_support::TestGame game;
};

TEST_F(RoundDialogE2E, TheFightButtonsAdvertBreakBringsInTheOpponentsPartner) {
    start();
    ASSERT_EQ(game.run("ad fill"), "ok");
    ASSERT_EQ(GameConstants::EnemyLife, 1);
    ASSERT_EQ(game.run("hit 2 1000"), "ok");
    // The round end decides on the loser's controller and calls for the dialog 0.8 s later.
    const auto loser = FightFramework::GetFighter(2);
    ASSERT_GE(advanceUntil([&] { return loser->isCallPending("InstantiateRoundEndCutscene"); }, 10.0), 0.0);
    EXPECT_FALSE(exists("RoundDialog(Clone)"));
    const double opened = advanceUntil([&] { return exists("RoundDialog(Clone)"); }, 2.0);
    EXPECT_NEAR(opened, 0.8, 0.05);
    ASSERT_TRUE(game::RoundAlertDialoge::Share);
    EXPECT_FALSE(game::RoundAlertDialoge::Share->playerSwitch) << "the opponent's team switches";
    EXPECT_EQ(game.run("active RoundDialog(Clone)/FightBtn"), "false");
    ASSERT_EQ(game.run("advance 0.9"), "ok");
    EXPECT_EQ(game.run("active RoundDialog(Clone)/FightBtn"), "false") << "the button waits a second";
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    ASSERT_EQ(game.run("active RoundDialog(Clone)/FightBtn"), "true");
    EXPECT_EQ(GameConstants::EnemyLife, 1) << "nothing switches before the button";

    ASSERT_EQ(game.run("click RoundDialog(Clone)/FightBtn"), "ok");
    EXPECT_TRUE(exists("LoadingAd3(Clone)"));
    ASSERT_GE(advanceUntil([&] {
                  EXPECT_EQ(GameConstants::EnemyLife, 1) << "the switch waits for the overlay";
                  return !exists("LoadingAd3(Clone)");
              }, 90.0), 0.0) << "the overlay leaves";
    ASSERT_GE(advanceUntil([&] { return GameConstants::EnemyLife == 2; }, 1.0), 0.0);
    ASSERT_EQ(game.run("advance 3"), "ok");
    EXPECT_FALSE(exists("RoundDialog(Clone)"));
    ASSERT_TRUE(FightFramework::currentFight()) << "a new match runs";
    EXPECT_GT(FightFramework::currentFight()->fighter(2).life, 0.f);
    EXPECT_EQ(GameConstants::EnemyLife, 2);
}

} // namespace
