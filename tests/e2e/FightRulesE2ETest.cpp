// The game's fight rules in a map fight set up through the bridge and driven through the driver's
// seams: the damage rules on both sides, the count-out that ends a won first-level match and a
// lost one after the stand-up was used, and the endless run's next fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/ScreenFade.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TempDir.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::DefaultBattleGUI;
using game::GameConstants;

// Plays a map fight in which the tests deal the damage themselves. start() brings the fight past
// its intro with player 2's computer control off, the "hit" command then takes life from either
// side, and the results are read from the simulation, the HUD texts and the driver's state
// commands. countOut() steps the engine frame by frame after a knock-down and records what the HUD
// shows until the match is over. Life and HUD readers need a running fight, so they are called
// after start().
class FightRulesE2E : public ::testing::Test {
protected:
    // The two lists differ in when they take effect: beforeFight lines run after the first main
    // menu, so they can replace values which that menu writes.
    void start(const std::vector<std::string>& saved = {}, const std::vector<std::string>& beforeFight = {}) {
        testing_support::startBridgeFight(game, saved, beforeFight);
        // Past the round intro, which gives player 2 its computer control back at its end.
        ASSERT_EQ(game.run("advance 5"), "ok");
        // Must follow the advance above; turned off during the intro, the computer control would
        // come back.
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        ASSERT_TRUE(FightFramework::currentFight());
    }
    // Returns the life at the moment of the call, so a test keeps an earlier result in a variable
    // to measure damage.
    float life(int player) { return FightFramework::currentFight()->fighter(player).life; }
    std::string countText() { return DefaultBattleGUI::Share->CountDownTexture->text; }
    std::string alertText() { return DefaultBattleGUI::Share->mainAlert.text->text; }

    // One number of the count with the unscaled clock time of the frame where it was first seen;
    // subtracting two times gives the seconds between numbers.
    struct Shown {
        std::string text;
        double at;
    };
    // Every count-out number as it shows, and the main alert once the count is over, until the
    // match has ended.
    std::vector<Shown> countOut(std::string& finalAlert, double seconds = 30.0) {
        // Stepping single frames catches every change of the text, which one long advance would
        // jump over. finalAlert must come in empty, as a filled one is never replaced.
        std::vector<Shown> shown;
        auto& e = game.engine();
        std::string last;
        for (double t = 0; t < seconds && FightFramework::currentFight() &&
                           !FightFramework::currentFight()->matchOver();
             t += e.frameLength()) {
            e.step();
            // The step just made can take the HUD down, and the text readers below go through it.
            if (!DefaultBattleGUI::Share) break;
            const std::string now = countText();
            // Records a number when the text changes, not on every frame. Blanks are not recorded
            // but do update last, so "3", blank, "3" would give two entries.
            if (now != last && !now.empty()) shown.push_back({now, e.clock().preciseUnscaledTime()});
            last = now;
            // Takes the first alert seen after three numbers have shown and the count text is
            // blank again. An alert standing before or during the count is passed over.
            if (shown.size() >= 3 && alertText() != "" && finalAlert.empty() && now.empty()) finalAlert = alertText();
        }
        // Also reached when the time limit runs out, so callers check the size before indexing.
        return shown;
    }

    testing_support::TestGame game;
};

// Checks the damage rules in both directions. A hit of 10 on the opponent takes 25, not the 30
// that multiplying by both 1.5 and 2 would give; a hit of 20 on the player takes 6.
TEST_F(FightRulesE2E, UpgradesAndGloveRaiseThePlayersHitsAndTheEpisodeLowersTheOpponents) {
    // The glove's factor is written by the first main menu, so it is set once that has run.
    ASSERT_NO_FATAL_FAILURE(start({"set float Player25PowerMultiplyer 1.5"}, {"set float Gloves 2"}));
    const float two = life(2), one = life(1);
    ASSERT_EQ(game.run("hit 2 10"), "ok");
    EXPECT_FLOAT_EQ(two - life(2), 25.f);
    ASSERT_EQ(game.run("hit 1 20"), "ok");
    EXPECT_FLOAT_EQ(one - life(1), 6.f);
    // The difference is still measured from the life before both hits, so 6 again means this hit
    // of 5 changed nothing. Healing would make it smaller.
    ASSERT_EQ(game.run("hit 1 5"), "ok");
    EXPECT_FLOAT_EQ(one - life(1), 6.f) << "a weak hit of episode 1 takes nothing and heals nothing";
}

// The shipped settings with the developers' shortcut turned on.
std::string settingsWithShortcuts(const testing_support::TempDir& scratch) {
    const std::filesystem::path assets = std::filesystem::path(DOJO_SOURCE_DIR) / "assets";
    auto settings = nlohmann::json::parse(std::ifstream(assets / "settings.json"));
    settings["game"]["developerShortcuts"] = true;
    // Names the values file by its place under the assets folder, so it does not depend on where
    // the changed copy of the settings lies.
    settings["sdk"]["remoteConfig"]["valuesFile"] = (assets / "remote_config.json").string();
    const auto file = scratch.path() / "settings.json";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // its path is handed out.
    std::ofstream(file) << settings.dump(2);
    return file.string();
}

// Runs the same key press in two separate games, first with the shipped settings and then with the
// shortcut on, so the first run shows that the key alone does nothing.
TEST(FightRulesShortcut, ReleasingAFellsTheOpponentOnlyWhereDevelopersAskForIt) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "shortcuts on" : "shipped settings");
        // Declared before the game and therefore destroyed after it, so the settings file lasts as
        // long as the game that was given it.
        const testing_support::TempDir scratch("dojo-shortcut");
        testing_support::TestGame game(1, on ? std::optional<std::string>(settingsWithShortcuts(scratch)) : std::nullopt);
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
        ASSERT_EQ(game.run("advance 5"), "ok");
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        const float before = FightFramework::currentFight()->fighter(2).life;
        auto& input = engine::Input::current();
        // The key is held over one step and released before the next, so the engine gets a frame
        // with the key down and then one with it up.
        input.holdKey("A");
        game.engine().step();
        input.releaseKey("A");
        game.engine().step();
        // With the shortcut on, the life left is exactly 10, whatever it was before.
        EXPECT_FLOAT_EQ(FightFramework::currentFight()->fighter(2).life, on ? 10.f : before);
    }
}

// Follows a won match from the knock-down through the count to the after-battle screen. EnemyLife
// starts at 2 and must read 1 afterwards.
TEST_F(FightRulesE2E, AWonFirstLevelMatchIsCountedOutThenEnds) {
    ASSERT_NO_FATAL_FAILURE(start());
    for (const char* line : {"state MapLevelNo 1", "state EpisodeNumber 1", "state EnemyLife 2"})
        ASSERT_EQ(game.run(line), "ok") << line;
    // Kept as a copy before the match ends, to compare with the winner's name stored by the
    // bridge.
    const std::string player1 = FightFramework::fightConfig.player1Character->characterName;
    ASSERT_EQ(game.run("hit 2 1000"), "ok");
    std::string alert;
    const auto shown = countOut(alert);
    // Fatal on purpose: the lines below index three entries.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "3");
    EXPECT_EQ(shown[1].text, "2");
    EXPECT_EQ(shown[2].text, "1");
    // The numbers must follow each other by one second, give or take 0.05 s.
    EXPECT_NEAR(shown[1].at - shown[0].at, 1.0, 0.05);
    EXPECT_NEAR(shown[2].at - shown[1].at, 1.0, 0.05);
    EXPECT_EQ(alert, "K.O.");
    EXPECT_EQ(game.run("state whoWin"), "1");
    EXPECT_TRUE(!FightFramework::currentFight() || FightFramework::currentFight()->matchOver()) << "the match ended";
    EXPECT_TRUE(game.engine().find("AfterBattleScreen(Clone)")) << "and its route opened the after-battle screen";
    EXPECT_EQ(game::FightBridgeScript::bInstance->winnerName, player1);
    EXPECT_EQ(game.run("state EnemyLife"), "1");
}

// The losing counterpart of the test above, which also watches the round clock: it is off after
// the count-out and back once a new match starts.
TEST_F(FightRulesE2E, ThePlayersLastFighterDownAfterTheStandUpIsCountedOutAndLoses) {
    ASSERT_NO_FATAL_FAILURE(start());
    for (const char* line : {"state PlayerLife 2", "state pin true"}) ASSERT_EQ(game.run(line), "ok") << line;
    // Read before the knock-down, because the count-out switches the same setting off.
    const bool clock = FightFramework::fightConfig.roundOptions.hasTimer;
    const std::string player2 = FightFramework::fightConfig.player2Character->characterName;
    ASSERT_EQ(game.run("hit 1 1000"), "ok");
    ASSERT_EQ(game.run("advance 3"), "ok");
    const std::string fighters = game.run("fighters");
    EXPECT_NE(fighters.find("| 2 "), std::string::npos);
    // The search starts at "| 2 ", so an outro listed earlier, in player 1's part, cannot satisfy
    // it.
    EXPECT_NE(fighters.substr(fighters.find("| 2 ")).find("outro"), std::string::npos) << fighters;
    std::string alert;
    const auto shown = countOut(alert);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text + shown[1].text + shown[2].text, "321");
    EXPECT_EQ(alert, "You Lose");
    EXPECT_EQ(game.run("state whoWin"), "2");
    EXPECT_TRUE(!FightFramework::currentFight() || FightFramework::currentFight()->matchOver()) << "the match ended";
    EXPECT_TRUE(game.engine().find("AfterBattleScreen(Clone)")) << "and its route opened the after-battle screen";
    EXPECT_EQ(game::FightBridgeScript::bInstance->winnerName, player2);
    EXPECT_FALSE(FightFramework::fightConfig.roundOptions.hasTimer) << "the count-out holds the clock off";
    // Without a clock at the start, finding it off after the count and on in the next match would
    // prove nothing about its being put back.
    ASSERT_TRUE(clock);
    // The next match puts the configured clock back.
    FightFramework::StartMatch();
    EXPECT_TRUE(FightFramework::fightConfig.roundOptions.hasTimer);
}

// Wins one fight of an endless run and checks the reward first, 4 s after the hit, and the next
// opponent 11 s later.
TEST_F(FightRulesE2E, AnEndlessRunWinPaysCountsAndBringsTheNextStrongerOpponent) {
    ASSERT_NO_FATAL_FAILURE(start({}, {"state matchMode 8", "state enemyIndexUpdate 4", "state PlayFirstTime true"}));
    const auto beaten = FightFramework::fightConfig.player2Character;
    const int coins = GameConstants::getCoins();
    // Hurts the player first, so that life carried over can be told from a fresh full bar.
    ASSERT_EQ(game.run("hit 1 30"), "ok");
    const float carried = life(1);
    ASSERT_EQ(game.run("hit 2 100000"), "ok");
    ASSERT_EQ(game.run("advance 4"), "ok");
    EXPECT_EQ(GameConstants::getCoins(), coins + 20);
    EXPECT_EQ(DefaultBattleGUI::Share->victories->get<engine::Text>()->text, "1");
    EXPECT_EQ(game.run("state Totalwins"), "1");
    ASSERT_EQ(game.run("advance 11"), "ok");
    // Fetched anew after the wait, since a pointer taken before the win could belong to the
    // finished fight.
    const auto* fight = FightFramework::currentFight();
    ASSERT_TRUE(fight);
    ASSERT_NE(fight->definition(2), beaten);
    // The run was set to index 4, so the next opponent is the entry at index 5, counted from zero.
    EXPECT_EQ(fight->definition(2), FightFramework::fightConfig.opponents.at(5));
    EXPECT_EQ(fight->definition(2)->lifePoints, beaten->lifePoints + 50);
    EXPECT_FLOAT_EQ(fight->fighter(1).life, carried);
}

} // namespace

namespace {

// Starts a new round by hand and looks at the fade twice: more than half covered after 0.2 s,
// fully clear after 1.2 s.
TEST_F(FightRulesE2E, ANewRoundDipsTheScreenToTheRoundColourAndBack) {
    ASSERT_NO_FATAL_FAILURE(start());
    auto* fight = FightFramework::currentFight();
    fight->between([&] { fight->newRound(1); });
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    auto fade = fightkit::ScreenFade::instance();
    ASSERT_TRUE(fade);
    EXPECT_GT(fade->alpha, 0.5f) << "the fighters go back to their places behind the colour";
    ASSERT_EQ(game.run("advance 1"), "ok");
    EXPECT_FLOAT_EQ(fade->alpha, 0.f) << "and the picture comes back";
}

} // namespace
