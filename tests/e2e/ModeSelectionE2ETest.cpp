// The mode selection from the main menu's play button: the knockout unlocked by two paid ads (and
// still unlocked after a killed game), the knockout ladder behind its loading screen into the
// versus screen, multiplayer bought with coins into the simulated search, and the endless run
// opened by the belt purchase into its first fight.
#include <gtest/gtest.h>

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using testing_support::Dialogue;

// Takes the game to the mode selection in two ways and checks each mode's road from there. The
// first test plays a script of command and expected reply pairs, which lets it kill the game and
// read the store afterwards. The others build a ModesRun, which seeds the store, starts a game in
// this process and opens the same menu, so they can mix driver commands with direct reads of the
// bridge and the static fight configuration. Screens are checked only after time or a frame has
// been stepped, and delays are bracketed by one check just before and one just after the expected
// moment.
const Dialogue kToModeSelection = {
    {"set int FirstPlay 4", "ok"},
    {"save", "ok"},
    {"wait scene MainMenu 0.1", "ok"},
    {"call MainMenu(Clone) GotoModeSelectionMenu", "ok"},
    {"frames 1", "ok"},
    {"screens", "ModeSelectionMenu(Clone)"},
};

// Takes the first script by value, so the shared kToModeSelection prefix stays unchanged while the
// test's own steps are appended to the copy.
Dialogue operator+(Dialogue a, const Dialogue& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A game in this process on the mode selection, with stored values written before the start.
class ModesRun {
public:
    explicit ModesRun(const std::vector<std::pair<std::string, int>>& stored) {
        game_.engine().store().setInt("FirstPlay", 4);
        // Runs after FirstPlay is set, so a test that passes its own FirstPlay replaces the 4. It
        // must come before the start for the menus to open on these values.
        for (const auto& [key, value] : stored) game_.engine().store().setInt(key, value);
        game_.startToMenu();
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor. A failure here is recorded, but the test body still runs.
        EXPECT_EQ(run("call MainMenu(Clone) GotoModeSelectionMenu"), "ok");
        EXPECT_EQ(run("frames 1"), "ok");
        EXPECT_EQ(run("screens"), "ModeSelectionMenu(Clone)");
    }
    std::string run(const std::string& line) { return game_.run(line); }
    // Dereferences the bridge's static instance, so it may be called only while a started game has
    // one.
    const game::FightBridgeScript& bridge() { return *game::FightBridgeScript::bInstance; }
    // An index outside the list makes at() throw. A negative one becomes a huge size_t in the cast
    // and throws as well.
    int opponentLife(int index) { return FightFramework::fightConfig.opponents.at(static_cast<std::size_t>(index))->lifePoints; }

private:
    testing_support::TestGame game_;
};

TEST(ModeSelectionE2E, TwoPaidAdsUnlockTheKnockoutForGood) {
    testing_support::TempDir data("dojo-modes");
    // The label counts the ads still to watch: 2 at first, then 1 once TotalModeAdds3 is 1, with
    // the mode still locked. The second ad sets UnlockedModeKnockout, while the arcade lock shows
    // that the other mode stayed shut. The script gives no save after the ads, so the value read
    // after the kill was stored without its help.
    testing_support::play(kToModeSelection + Dialogue{
                              {"call ModeSelectionMenu(Clone) OnKnockoutModeClick", "ok"},
                              {"screens", "ModeSelectionMenu(Clone), AlertDialog(Clone)"},
                              {"text AlertDialog(Clone)/AlertBoxBody/UnlockEpisode/AdButton/Label", "2"},
                              {"text AlertDialog(Clone)/AlertBoxBody/UnlockEpisode/CoinButton/Label", "1000"},
                              {"ad fill", "ok"},
                              {"call AlertDialog(Clone) unlockModeAds", "ok"},
                              {"advance 12", "ok"},
                              {"get int TotalModeAdds3", "1"},
                              {"get int UnlockedModeKnockout", "0"},
                              {"text AlertDialog(Clone)/AlertBoxBody/UnlockEpisode/AdButton/Label", "1"},
                              {"call AlertDialog(Clone) unlockModeAds", "ok"},
                              {"advance 12", "ok"},
                              {"get int UnlockedModeKnockout", "1"},
                              {"active ModeSelectionMenu(Clone)/KnockoutButton/Lock", "false"},
                              {"active ModeSelectionMenu(Clone)/ArcadeButton/Lock", "true"},
                              {"screens", "ModeSelectionMenu(Clone)"},
                              {"kill", "ok"},
                              {"get int UnlockedModeKnockout", "1"},
                          },
                          data);
}

TEST(ModeSelectionE2E, TheKnockoutLadderOpensBehindItsLoadingAndItsFirstRungFightsPairTen) {
    ModesRun g({{"UnlockedModeKnockout", 1}});
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) OnKnockoutModeClick"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(g.run("screens"), "LoadingMenuMultiplayer(Clone)");
    ASSERT_EQ(g.run("advance 2.9"), "ok");
    EXPECT_EQ(g.run("screens"), "LoadingMenuMultiplayer(Clone)");
    // Brackets a loading time of about 3 s: still loading after 2.9 s, and the ladder open after
    // 3.1 s.
    ASSERT_EQ(g.run("advance 0.2"), "ok");
    EXPECT_EQ(g.run("screens"), "SuddenDeathTournament(Clone)");
    EXPECT_EQ(g.run("text SuddenDeathTournament(Clone)/TotalKOTeams"), "0");
    EXPECT_EQ(g.run("text SuddenDeathTournament(Clone)/Message"), "Knockout all enemies.");
    EXPECT_EQ(g.run("state matchMode"), "5");
    // The driver answers a click without effect with text containing "did nothing", so finding it
    // proves the second rung refuses at zero knockouts.
    EXPECT_NE(g.run("click SuddenDeathTournament(Clone)/Rung1").find("did nothing"), std::string::npos);

    ASSERT_EQ(g.run("click SuddenDeathTournament(Clone)/Rung0"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(g.run("screens"), "VersusMenu(Clone)");
    // The rung names count from 0 but the mission number from 1, so Rung0 gives mission 1.
    EXPECT_EQ(g.run("state KOMissionNo"), "1");
    EXPECT_EQ(g.bridge().enemyIndex, 10);
    EXPECT_EQ(g.bridge().enemy2Index, 2);
    EXPECT_EQ(g.opponentLife(10), 600);
    EXPECT_EQ(g.opponentLife(2), 600);
}

TEST(ModeSelectionE2E, MultiplayerBoughtWithCoinsSearchesFiveSecondsIntoTheVersusScreen) {
    ModesRun g({{"COINS_KEY", 1500}});
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) MultiplayerMode"), "ok");
    ASSERT_EQ(g.run("call AlertDialog(Clone) unlockModeCoins"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(g.run("get int UnlockedModeMultiplayer"), "1");
    // The unlock costs 1000 coins: 1500 - 1000 = 500.
    EXPECT_EQ(g.run("get int COINS_KEY"), "500");
    EXPECT_EQ(g.run("active ModeSelectionMenu(Clone)/MultiplayerButton/Lock"), "false");
    EXPECT_EQ(g.run("screens"), "ModeSelectionMenu(Clone)");

    // The same call that opened the unlock dialog now starts the search, because the mode is
    // unlocked.
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) MultiplayerMode"), "ok");
    EXPECT_EQ(g.run("active ModeSelectionMenu(Clone)/MultiplayerSearch"), "true");
    ASSERT_EQ(g.run("advance 4.9"), "ok");
    EXPECT_EQ(g.run("screens"), "ModeSelectionMenu(Clone)");
    // The search is still on at 4.9 s and has given way to the versus screen by 5.1 s.
    ASSERT_EQ(g.run("advance 0.2"), "ok");
    EXPECT_EQ(g.run("screens"), "VersusMenu(Clone)") << "no mode selection left under the versus screen";
    EXPECT_EQ(g.run("state matchMode"), "9");
    EXPECT_TRUE(FightFramework::IsAiControlled(2));
}

TEST(ModeSelectionE2E, TheBeltPurchaseOpensTheEndlessRunIntoAFightAgainstOpponentOne) {
    ModesRun g({{"BeltInAppStatus", 1}, {"CurrentPlayer", 3}});
    EXPECT_EQ(g.run("active ModeSelectionMenu(Clone)/ArcadeButton/Lock"), "true") << "the purchase opens it behind its lock";
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) OnArcadeModeClick"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(g.run("screens"), "BattleLoadingScreen(Clone)") << "straight into the fight, no menu left";
    EXPECT_EQ(g.run("state matchMode"), "8");
    EXPECT_EQ(g.bridge().enemyIndex, 1);
    ASSERT_EQ(g.run("advance 6"), "ok");  // the loading count runs to the fight button
    ASSERT_EQ(g.run("click FightButton"), "ok");
    ASSERT_EQ(g.run("advance 12"), "ok");
    const std::string fighters = g.run("fighters");
    ASSERT_NE(fighters.find("| 2 "), std::string::npos) << fighters;
    EXPECT_NE(fighters.find("/500 gauge"), std::string::npos) << fighters;
    // Without this check, an empty player 2 would equal an empty entry 1 and the comparison below
    // would pass for nothing.
    ASSERT_TRUE(FightFramework::fightConfig.player2Character);
    EXPECT_EQ(FightFramework::fightConfig.player2Character, FightFramework::fightConfig.opponents.at(1));
}

} // namespace
