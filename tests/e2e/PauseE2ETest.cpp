// A map fight paused from the pad: the pause screen over the fight without the HUD, the special-
// moves help standing the game still and giving it back, resuming, the rewarded offer paying once,
// and leaving to the main menu, which ends the fight and the endless run's count.
#include <gtest/gtest.h>

#include <string>

#include "fight/midroundinterstitalpause.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::GameConstants;

class PauseE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
        ASSERT_EQ(game.run("advance 5"), "ok");  // past the round intro
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        ASSERT_EQ(game.run("ad fill"), "ok");
        ASSERT_TRUE(FightFramework::currentFight());
    }
    std::string run(const std::string& line) { return game.run(line); }
    bool adOnScreen() { return game::AdController::instance && game::AdController::instance->isFullScreenAdShowing(); }
    // Pauses from the pad and lets the pause's loading advert, when it opens one, come and go.
    void pause(bool loadingAd = true) {
        ASSERT_EQ(run("press P1Start"), "ok");
        ASSERT_TRUE(game.advanceUntil([&] { return run("exists PauseScreen(Clone)") == "true"; }, 1.0));
        ASSERT_TRUE(FightFramework::IsPaused());
        ASSERT_EQ(run("frames 1"), "ok");  // the screen starts
        EXPECT_EQ(run("exists Loadingad(Clone)"), loadingAd ? "true" : "false");
        ASSERT_TRUE(game.advanceUntil([&] { return run("exists Loadingad(Clone)") == "false" && !adOnScreen(); }, 40.0));
    }
    testing_support::TestGame game;
};

TEST_F(PauseE2E, PauseHelpResumeOfferAndLeave) {
    ASSERT_NO_FATAL_FAILURE(pause());
    EXPECT_EQ(run("active BattleGUI(Clone)/HUD"), "false") << "the HUD hides behind the pause screen";

    // The special-moves help stands the game still; it opens again after either close.
    for (const char* close : {"OnExite", "closeSMDialog"}) {
        SCOPED_TRACE(close);
        ASSERT_EQ(run("click openSMDialog"), "ok");
        ASSERT_EQ(run("frames 2"), "ok");
        EXPECT_EQ(run("timescale"), "0");
        EXPECT_EQ(run("active BattleGUI(Clone)/ControlPad"), "false");
        ASSERT_EQ(run(std::string("click ") + close), "ok");
        ASSERT_EQ(run("frames 1"), "ok");
        EXPECT_EQ(run("timescale"), "1");
        EXPECT_EQ(run("active BattleGUI(Clone)/ControlPad"), "true");
    }

    ASSERT_EQ(run("click ResumeGame"), "ok");
    ASSERT_EQ(run("frames 2"), "ok");
    EXPECT_FALSE(FightFramework::IsPaused());
    EXPECT_EQ(run("exists PauseScreen(Clone)"), "false");
    EXPECT_EQ(run("active BattleGUI(Clone)/HUD"), "true");

    // The offer pays 50 coins once: its panel goes with the reward.
    ASSERT_NO_FATAL_FAILURE(pause());
    const int coins = GameConstants::getCoins();
    ASSERT_EQ(run("click WatchVideoAdsClicked"), "ok");
    EXPECT_TRUE(game.advanceUntil([&] { return GameConstants::getCoins() != coins; }, 40.0));
    ASSERT_TRUE(game.advanceUntil([&] { return !adOnScreen(); }, 40.0));
    ASSERT_EQ(run("advance 5"), "ok");
    EXPECT_EQ(GameConstants::getCoins(), coins + 50);
    EXPECT_EQ(run("active PauseScreen(Clone)/Offers"), "false");
    EXPECT_NE(run("click WatchVideoAdsClicked"), "ok") << "the offer is gone";

    // Leaving asks first, then ends the fight and the endless run's count.
    ASSERT_EQ(run("state Totalwins 3"), "ok");
    ASSERT_EQ(run("click ShowBackToMenuConfirmationDialog"), "ok");
    ASSERT_EQ(run("click GoToMainMenu"), "ok");
    EXPECT_EQ(GameConstants::Totalwins, 0);
    EXPECT_TRUE(game.advanceUntil([] { return !FightFramework::currentFight(); }, 5.0)) << "the fight ends";
    EXPECT_FALSE(FightFramework::IsPaused());
}

TEST_F(PauseE2E, ThePauseKeyResumesTooWithTheHudBack) {
    ASSERT_NO_FATAL_FAILURE(pause());
    ASSERT_EQ(run("press P1Start"), "ok");
    ASSERT_TRUE(game.advanceUntil([&] { return run("exists PauseScreen(Clone)") == "false"; }, 1.0));
    EXPECT_FALSE(FightFramework::IsPaused());
    EXPECT_EQ(run("active BattleGUI(Clone)/HUD"), "true");
}

TEST_F(PauseE2E, TheLevelOfferUnlocksTheNextLevelOnceAndTheStoreLinkOpens) {
    ASSERT_NO_FATAL_FAILURE(pause());
    const int level = GameConstants::getMaximumLevelPlayed();
    ASSERT_EQ(run("click WatchVideoAdsForLevelClicked"), "ok");
    EXPECT_TRUE(game.advanceUntil([&] { return GameConstants::getMaximumLevelPlayed() != level; }, 40.0));
    ASSERT_TRUE(game.advanceUntil([&] { return !adOnScreen(); }, 40.0));
    EXPECT_EQ(GameConstants::getMaximumLevelPlayed(), level + 1);
    EXPECT_EQ(run("active PauseScreen(Clone)/Offers"), "false");

    ASSERT_EQ(run("click MoreGamesLink"), "ok");
    const auto& opened = engine::Device::current().openedUrls();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), game.engine().settings().textOr("links.moreGames", "?"));
}

// The break screen between rounds has shown its advert already.
TEST_F(PauseE2E, APauseFromTheBreakScreenOpensNoLoadingAdvert) {
    game::midroundinterstitalpause::notfrommidround = true;
    ASSERT_NO_FATAL_FAILURE(pause(false));
    game::midroundinterstitalpause::notfrommidround = false;
}

} // namespace
