// A full-screen ad asked for in the middle of a map fight: the fight stands still behind it, with
// the computer opponent on, and goes on where it stopped once the ad has closed.
#include <gtest/gtest.h>

#include <string>

#include "monetisation/AdController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::AdController;

struct AdPauseCase {
    const char* name;
    AdController::AdType type;
};

class AdPauseE2E : public ::testing::TestWithParam<AdPauseCase> {
protected:
    testing_support::TestGame game;
};

TEST_P(AdPauseE2E, TheFightStandsStillWhileTheAdIsOnScreenAndRunsAgainAfterIt) {
    ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
    ASSERT_EQ(game.run("advance 12"), "ok");  // past the warm-up and the interstitials' interval
    ASSERT_EQ(game.run("ai 2 on"), "ai 2 on");
    ASSERT_EQ(game.run("ad fill"), "ok");
    const auto fight = FightFramework::currentFight();
    const auto controller = AdController::instance;
    ASSERT_TRUE(fight);
    ASSERT_TRUE(controller);
    engine::Clock& clock = game.engine().clock();

    const float life = fight->fighter(1).life;
    const auto step = fight->state().step;
    const double gameSpeed = clock.timeScale();
    controller->ShowAd(GetParam().type);
    ASSERT_TRUE(controller->isFullScreenAdShowing());
    double onScreen = 0;
    while (onScreen < 30) {
        ASSERT_EQ(game.run("frames 1"), "ok");
        onScreen += game.engine().frameLength();
        if (!controller->isFullScreenAdShowing()) break;
        ASSERT_EQ(fight->fighter(1).life, life) << "player 1 is not hit behind the ad, at " << onScreen << " s";
        ASSERT_EQ(fight->state().step, step) << "no fight step behind the ad, at " << onScreen << " s";
    }
    EXPECT_FALSE(controller->isFullScreenAdShowing()) << "the ad closes on real time";
    EXPECT_GT(onScreen, 4.0);
    EXPECT_EQ(clock.timeScale(), gameSpeed) << "the game's own speed is kept";

    ASSERT_EQ(game.run("advance 10"), "ok");
    ASSERT_EQ(FightFramework::currentFight(), fight);
    EXPECT_GT(fight->state().step, step + 400) << "the fight runs again";
    EXPECT_LT(fight->fighter(1).life, life) << "and the opponent fights on";
}

INSTANTIATE_TEST_SUITE_P(
    Ad, AdPauseE2E,
    ::testing::Values(AdPauseCase{"Rewarded", AdController::AdType::REWARDED},
                      AdPauseCase{"Interstitial", AdController::AdType::INTERSTITIAL}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
