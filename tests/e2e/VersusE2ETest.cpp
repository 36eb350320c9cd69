// A map fight from the versus screen, as the main menu's quick start opens it, through the upgrade
// panel and the fight button into the fight; and the coin purchases of the panel surviving a kill.
#include <gtest/gtest.h>

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"
#include "support/VersusWorld.hpp"

namespace {

using game::GameConstants;

const std::vector<std::string> kReturningPlayer{"set int MaximumLevelPlayed 7", "set int MaximumEpisodePlayed 2",
                                                "set int CurrentPlayer 3", "set int COINS_KEY 5000"};

TEST(VersusE2E, TheQuickStartLevelIsSetUpUpgradedAndFought) {
    testing_support::VersusWorld world;
    ASSERT_NO_FATAL_FAILURE(world.start(kReturningPlayer));
    auto screen = world.quickStart();
    ASSERT_TRUE(screen);
    EXPECT_EQ(world.run("screens"), "VersusMenu(Clone)") << "the quick start closes the main menu";
    EXPECT_EQ(static_cast<int>(game::FightBridgeScript::state), 1);
    EXPECT_EQ(world.bridge().enemyIndex, 8);
    EXPECT_EQ(world.run("get int EndLevelMultiplexer"), "5");

    ASSERT_EQ(world.run("frames 1"), "ok");
    ASSERT_EQ(world.run("click VersusMenu(Clone)/Canvas/PlayerMeta/HealthRow/CoinBtn"), "ok");
    EXPECT_EQ(world.run("get int Health17"), "580");
    EXPECT_EQ(world.run("get int COINS_KEY"), "4940");
    ASSERT_EQ(world.run("click VersusMenu(Clone)/Canvas/PlayerMeta/PowerRow/CoinBtn"), "ok");
    EXPECT_EQ(world.run("get float Player17PowerMultiplyer"), "1.05");
    EXPECT_EQ(world.run("get int COINS_KEY"), "4880");

    ASSERT_EQ(world.run("advance 2.1"), "ok");
    ASSERT_EQ(world.run("click VersusMenu(Clone)/Canvas/FightBtn"), "ok");
    // Level 7 shows the combo cards; skipping them leads on to the fight.
    ASSERT_EQ(world.run("frames 1"), "ok");
    ASSERT_EQ(world.run("click ComboCard(Clone)/SkipButton"), "ok");
    ASSERT_EQ(world.run("frames 1"), "ok");
    ASSERT_NO_FATAL_FAILURE(world.skipWarmUp());
    ASSERT_EQ(world.run("advance 6"), "ok");  // the loading count runs to the fight button
    ASSERT_EQ(world.run("click FightButton"), "ok");
    // The first fight after the fight button's "FirstPlay" 2 opens with an interstitial.
    ASSERT_EQ(world.run("advance 12"), "ok");
    const std::string fighters = world.run("fighters");
    ASSERT_NE(fighters.find("| 2 "), std::string::npos) << fighters;
    EXPECT_NE(fighters.find("/1130 gauge"), std::string::npos) << fighters;
    EXPECT_NE(fighters.find("/580 gauge"), std::string::npos) << fighters;
    EXPECT_TRUE(fightkit::FightFramework::IsAiControlled(2));
    EXPECT_FALSE(fightkit::FightFramework::IsAiControlled(1));
}

TEST(VersusE2E, CoinPurchasesOfThePanelSurviveAKill) {
    testing_support::TempDir data;
    std::string script = "frames 1\nset int FirstPlay 4\n";
    for (const auto& line : kReturningPlayer) script += line + "\n";
    script +=
        "frames 1\nwait scene MainMenu 0.1\ncall MainMenu(Clone) quickStartButtonClicked\nframes 2\n"
        "click VersusMenu(Clone)/Canvas/PlayerMeta/HealthRow/CoinBtn\n"
        "click VersusMenu(Clone)/Canvas/PlayerMeta/PowerRow/CoinBtn\n"
        "kill\nget int Health17\nget float Player17PowerMultiplyer\nget int COINS_KEY\n";
    const auto run = testing_support::runDojoScript(script, data.str());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 3u);
    const auto n = run.lines.size();
    EXPECT_EQ(run.lines[n - 3], "580");
    EXPECT_EQ(run.lines[n - 2], "1.05");
    EXPECT_EQ(run.lines[n - 1], "4880");
}

} // namespace
