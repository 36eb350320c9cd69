// A map fight from the versus screen (as the main menu's quick start opens it) played to its end and
// on through the after-battle screen: the win stored for good, one payout, and a lost fight that
// pays and stores nothing.
#include <gtest/gtest.h>

#include <string>

#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "state/GameConstants.hpp"
#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"
#include "support/VersusWorld.hpp"

namespace {

using game::GameConstants;
using Screen = game::DefaultVersusModeAfterBattleScreen;

constexpr const char* kStars = "Level.001.StarsCount17251";

// The first map level, fought to its end with the player's side played by the computer.
void fightFirstLevel(testing_support::VersusWorld& world, const std::vector<std::string>& saved, bool markLoss = false) {
    ASSERT_NO_FATAL_FAILURE(world.start(saved));
    ASSERT_TRUE(world.quickStart());
    ASSERT_EQ(world.run("advance 2.1"), "ok");
    ASSERT_EQ(world.run("click VersusMenu(Clone)/Canvas/FightBtn"), "ok");
    ASSERT_EQ(world.run("frames 2"), "ok");  // the first level passes the combo cards at once
    ASSERT_NO_FATAL_FAILURE(world.skipWarmUp());
    ASSERT_EQ(world.run("advance 6"), "ok");
    ASSERT_EQ(world.run("click FightButton"), "ok");
    world.run("ai 1 on");
    ASSERT_EQ(world.run("advance 10"), "ok");
    if (markLoss) {
        // The player's last fighter goes down with the stand-up used: counted out, the match lost.
        for (const char* line : {"state PlayerLife 2", "state pin true", "hit 1 1000000"})
            ASSERT_EQ(world.run(line), "ok") << line;
    }
    for (int i = 0; i < 60 && world.run("screens").find("AfterBattleScreen(Clone)") == std::string::npos; ++i) {
        // A first fighter down: the round dialog's fight button brings in the partner.
        if (world.run("active RoundDialog(Clone)/FightBtn") == "true") {
            ASSERT_EQ(world.run("click RoundDialog(Clone)/FightBtn"), "ok");
        }
        ASSERT_EQ(world.run("advance 5"), "ok");
    }
    ASSERT_NE(world.run("screens").find("AfterBattleScreen(Clone)"), std::string::npos) << world.run("fighters");
}

TEST(AfterBattleE2E, AWonFirstLevelIsStoredForGoodAndPaysOnce) {
    testing_support::VersusWorld world;
    ASSERT_NO_FATAL_FAILURE(fightFirstLevel(world, {"set int Health17 100000", "set int PlayerRankPoints 3200", "set int PlayerCrownPoint 0"}));
    EXPECT_EQ(world.run("get int MaximumLevelPlayed"), "2");
    EXPECT_EQ(world.run(std::string("get int ") + kStars), "3");
    EXPECT_EQ(world.run("get int WinCounter"), "1");
    // That a kill now keeps the win is shown on a whole process below.

    // Level 1's coin factor is 1: 25 + 15.
    EXPECT_EQ(Screen::randomCoins, 40);
    const int coins = GameConstants::getCoins();
    ASSERT_EQ(world.run("call AfterBattleScreen(Clone) Claim"), "ok");
    ASSERT_EQ(world.run("call AfterBattleScreen(Clone) Claim"), "ok");
    ASSERT_EQ(world.run("call AfterBattleScreen(Clone) DoubleCoinsClicked2"), "ok");
    EXPECT_EQ(GameConstants::getCoins(), coins + 40);
    EXPECT_EQ(world.engine().store().pendingWrites(), 0u);

    // The board follows 3 s later, climbs, and leads back to the map-mode main menu.
    ASSERT_EQ(world.run("advance 3.1"), "ok");
    EXPECT_NE(world.run("screens").find("HighscoreMenu(Clone)"), std::string::npos);
    // The claim's ad break shows its interstitial meanwhile, and the board climbs once it has gone.
    for (int i = 0; i < 20 && world.run("get int PlayerRankPoints") == "3200"; ++i) ASSERT_EQ(world.run("advance 1"), "ok");
    EXPECT_EQ(world.run("get int PlayerRankPoints"), "3175");
    EXPECT_EQ(world.run("get int PlayerCrownPoint"), "1");
    ASSERT_EQ(world.run("call HighscoreMenu(Clone) close"), "ok");
    ASSERT_EQ(world.run("advance 2"), "ok");
    const std::string screens = world.run("screens");
    EXPECT_NE(screens.find("MainMenu(Clone)"), std::string::npos) << screens;
    EXPECT_EQ(screens.find("HighscoreMenu(Clone)"), std::string::npos) << screens;
    EXPECT_EQ(screens.find("AfterBattleScreen(Clone)"), std::string::npos) << screens;
}

TEST(AfterBattleE2E, ALostMapFightShowsTheLossAndPaysAndStoresNothing) {
    testing_support::VersusWorld world;
    ASSERT_NO_FATAL_FAILURE(fightFirstLevel(world, {"set int Health17 100000"}, true));
    EXPECT_EQ(world.run("active AfterBattleScreen(Clone)/LoseMatch"), "true");
    const int coins = GameConstants::getCoins();
    ASSERT_EQ(world.run("call AfterBattleScreen(Clone) Claim"), "ok");
    EXPECT_EQ(GameConstants::getCoins(), coins);
    EXPECT_EQ(world.run(std::string("get int ") + kStars), "0");
    EXPECT_EQ(world.run("get int MaximumLevelPlayed"), "0");
}

} // namespace

namespace {

// The same win in a whole game process, killed on the after-battle screen: the result is on disk.
TEST(AfterBattleE2E, AWonQuickStartFightSurvivesAKillOnTheAfterBattleScreen) {
    testing_support::TempDir data("dojo-afterbattle");
    const std::string script =
        "frames 1\nset int FirstPlay 4\nset int Health17 100000\nframes 1\nwait scene MainMenu 0.1\n"
        "call MainMenu(Clone) quickStartButtonClicked\nadvance 2.2\nclick VersusMenu(Clone)/Canvas/FightBtn\n"
        "advance 3.2\nclick WarmupCutscen(Clone)/Skip_Btn\nadvance 6\nclick FightButton\nai 1 on\n"
        // The opponent's first fighter goes down: the round dialog's fight button brings in its partner.
        "wait active RoundDialog(Clone)/FightBtn\nclick RoundDialog(Clone)/FightBtn\nadvance 240\nscreens\nkill\n"
        "get int MaximumLevelPlayed\nget int Level.001.StarsCount17251\nget int WinCounter\n";
    const auto run = testing_support::runDojoScript(script, data.str());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 5u);
    const auto n = run.lines.size();
    EXPECT_NE(run.lines[n - 5].find("AfterBattleScreen(Clone)"), std::string::npos) << run.lines[n - 5];
    EXPECT_EQ(run.lines[n - 3], "2");
    EXPECT_EQ(run.lines[n - 2], "3");
    EXPECT_EQ(run.lines[n - 1], "1");
}

} // namespace
