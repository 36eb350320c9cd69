// A fight set up through the bridge from the driver, loaded and started: a returning player presses
// the fight button; a new player's tutorial fight starts by itself.
#include <gtest/gtest.h>

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"
#include "support/RunDojo.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;

// Reads the loading count until it shows 100 percent; false when it never does.
bool watchCountToTheEnd(testing_support::TestGame& game, std::string& last) {
    // Takes up to 600 readings, one frame apart. The text is read before the frame is stepped, so
    // a count already at 100 returns without moving the game. `last` keeps the final reading for
    // the caller's failure message.
    for (int i = 0; i < 600; ++i) {
        last = game.run("text LoadingCount");
        if (last == "100 %") return true;
        game.run("frames 1");
    }
    return false;
}

TEST(BridgeFightE2E, AReturningPlayerSetsUpAMapFightAndPressesTheFightButton) {
    testing_support::TestGame game;
    game.game().start();
    game.engine().step();
    // The returning player's values go in before the menu is reached. Fighter 3 is the one the
    // started fight is checked against at the end.
    ASSERT_EQ(game.run("set int FirstPlay 4"), "ok");
    ASSERT_EQ(game.run("set int CurrentPlayer 3"), "ok");
    game.engine().step();
    ASSERT_EQ(game.run("wait scene MainMenu 0.1"), "ok");
    ASSERT_EQ(game.run("scene"), "MainMenu");

    // The object's name holds a space, hence the quotes; the trailing space lets a method name be
    // appended directly.
    const std::string bridge = "call \"Main Camera\" ";
    ASSERT_EQ(game.run(bridge + "GoToMapModeScreen"), "ok");
    EXPECT_EQ(FightFramework::matchMode, fightkit::MatchMode::MapMode);
    ASSERT_EQ(game.run("frames 1"), "ok");
    // Two steps up bring the index to 2, which is why the fight below must have `opponents.at(2)`
    // on side 2.
    ASSERT_EQ(game.run(bridge + "enemyChangeIndexUp"), "ok");
    ASSERT_EQ(game.run(bridge + "enemyChangeIndexUp"), "ok");
    EXPECT_EQ(game::FightBridgeScript::bInstance->enemyIndex, 2);
    // Both selections come before the call that opens the loading screen.
    for (const char* step : {"selectMyPlayer", "selectEnemy", "fightMenuCalled"})
        ASSERT_EQ(game.run(bridge + step), "ok") << step;
    // The main menus stay behind it: the script goes round their buttons through the bridge.
    const std::string screens = game.run("screens");
    EXPECT_NE(screens.find("BattleLoadingScreen(Clone)"), std::string::npos) << screens;

    std::string count;
    ASSERT_TRUE(watchCountToTheEnd(game, count)) << count;
    ASSERT_EQ(game.run("frames 3"), "ok");
    ASSERT_EQ(game.run("active BattleLoadingScreen(Clone)/FightButton"), "true");
    // The finished count alone must not start the fight for this player; it waits for the click.
    EXPECT_EQ(game.run("fighters"), "no fight");
    ASSERT_EQ(game.run("click FightButton"), "ok");
    ASSERT_EQ(game.run("advance 1"), "ok");

    const auto& config = FightFramework::fightConfig;
    const std::string fighters = game.run("fighters");
    ASSERT_NE(fighters, "no fight");
    // The space after the name keeps a longer name that merely begins the same way from matching.
    EXPECT_NE(fighters.find("| 2 " + config.opponents.at(2)->characterName + " "), std::string::npos) << fighters;
    const fightkit::FightSimulation* fight = FightFramework::currentFight();
    ASSERT_TRUE(fight);
    // The definitions are compared with the config's own entries, so two fighters sharing a name
    // could not be mistaken for each other.
    EXPECT_EQ(fight->definition(1), config.characters.at(3));
    EXPECT_EQ(fight->definition(2), config.opponents.at(2));
    EXPECT_FALSE(fight->isAiControlled(1));
    EXPECT_TRUE(fight->isAiControlled(2));
    EXPECT_EQ(game.run("exists FightButton"), "false");
}

// The counterpart of the test above: the button stays inactive after the count, and a fight is
// there one second later with no click.
TEST(BridgeFightE2E, ANewPlayersTutorialFightStartsByItselfAfterTheCount) {
    testing_support::TestGame game;
    game.startToMenu(/*withOpening=*/true);
    EXPECT_EQ(game.run("get int FirstPlay"), "1");
    EXPECT_EQ(game.run("get int soundEnabled"), "1");

    // The opening scene has set the fight up through the bridge; the loading count runs.
    std::string count;
    ASSERT_TRUE(watchCountToTheEnd(game, count)) << count;
    ASSERT_EQ(game.run("frames 3"), "ok");
    EXPECT_EQ(game.run("active BattleLoadingScreen(Clone)/FightButton"), "false");
    EXPECT_EQ(game.run("fighters"), "no fight");
    ASSERT_EQ(game.run("advance 1"), "ok");
    EXPECT_NE(game.run("fighters"), "no fight");
    const int level = game::GameConstants::MapLevelNo;
    // Levels count from 1 and the pair table from 0, so level 1 reads entry 0; the first of the
    // pair opens the fight. A level of 0 would make `at` throw.
    EXPECT_EQ(FightFramework::currentFight()->definition(2),
              FightFramework::fightConfig.opponents.at(static_cast<std::size_t>(game::GameConstants::OpponentsPairs.at(level - 1)[0])));
    EXPECT_EQ(game.run("exists FightButton"), "false");
}

// Both reads follow the kill, so they show what had been stored by then and not what the first
// process held in memory.
TEST(BridgeFightE2E, ANewPlayersOnboardingStageIsSavedBeforeAnythingElseCanLoseIt) {
    testing_support::TempDir data;
    const auto run = testing_support::runDojoScript("wait scene MainMenu 0.2\nkill\nget int FirstPlay\nget int soundEnabled\n", data.str());
    EXPECT_EQ(run.exitCode, 0);
    // The answers are picked from the end, so earlier output doesn't shift them. Without this
    // guard, `size() - 2` would wrap around on a single line.
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[run.lines.size() - 2], "1");
    EXPECT_EQ(run.lines.back(), "1");
}

} // namespace
