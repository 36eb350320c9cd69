// A belt's level map opened as the belt menu will open it, in a whole game at its menu scene: the
// frontier found from the stored stars, and the unlock dialog of the first locked level with too few
// coins and with enough; both of its roads keep what they opened through a killed game.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.hpp"
#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"
#include "support/TestGame.hpp"

namespace {

// Runs the game inside the test process. The stored progress is written before startToMenu, so the
// menu scene comes up with it already in place.
class LevelMapE2E : public ::testing::Test {
protected:
    // A returning player with three stars on the first `starred` levels of that belt.
    void start(int episode, int starred) {
        ASSERT_EQ(game.run("set int FirstPlay 4"), "ok");
        ASSERT_EQ(game.run("set int MaximumLevelPlayed 12"), "ok");
        ASSERT_EQ(game.run("set int MaximumEpisodePlayed 3"), "ok");
        // Builds one key per level with the belt number as its last character: level 4 of belt 3
        // is Level.004.StarsCount17253. The fixed "00" gives three digits only for levels below
        // 10.
        for (int level = 1; level <= starred; ++level)
            ASSERT_EQ(game.run("set int Level.00" + std::to_string(level) + ".StarsCount1725" + std::to_string(episode) + " 3"), "ok");
        ASSERT_EQ(game.run("save"), "ok");
        game.startToMenu();
        // Both belt values are set before the map opens, and to the same number, so that the map
        // and the code around it agree on the belt.
        ASSERT_EQ(game.run("state EpisodeNumber " + std::to_string(episode)), "ok");
        ASSERT_EQ(game.run("state MapProgressManager.Episode " + std::to_string(episode)), "ok");
        ASSERT_EQ(game.run("open Menus/MapMenu"), "ok");
        ASSERT_EQ(game.run("frames 2"), "ok");
    }

    testing_support::TestGame game;
};

TEST_F(LevelMapE2E, TheSecondBeltWithFourLevelsWonWaitsOnItsBoss) {
    ASSERT_NO_FATAL_FAILURE(start(2, 4));
    // Stars on levels 1 to 4 make level 5 the frontier, since it is the first one without any.
    EXPECT_EQ(game.run("exists MapMenu(Clone)/Levels/Level5/CurrentImage"), "true") << "the marker is on node 4, level 5";
    EXPECT_EQ(game.run("active MapMenu(Clone)/Pointer"), "false");
    EXPECT_EQ(game.run("get int MaximumLevelPlayed"), "12") << "a belt's own frontier of 5 does not lower the levels played";
    // Level6 is inactive on this belt, while the next test can click the node of that name on belt
    // 3. The number of nodes in use therefore depends on the belt.
    EXPECT_EQ(game.run("active MapMenu(Clone)/Levels/Level6"), "false");
    EXPECT_EQ(game.run("text MapMenu(Clone)/EpisodeNumber"), "2");
}

// With four levels starred the frontier is level 5 and Level6 is the first locked node. Buying it
// writes three stars to level 5, the one before it, which moves the frontier on to 6; that is why
// the star checks read Level.005.
TEST_F(LevelMapE2E, TheFirstLockedLevelIsBoughtWithAHundredCoinsNotWithNinetyNine) {
    ASSERT_NO_FATAL_FAILURE(start(3, 4));
    ASSERT_EQ(game.run("click MapMenu(Clone)/Levels/Level6"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(game.run("screens"), "MainMenu(Clone), LevelUnlock(Clone)");

    // One coin short of the price: the store opens above the dialog, and neither coins nor stars
    // may change.
    ASSERT_EQ(game.run("set int COINS_KEY 99"), "ok");
    ASSERT_EQ(game.run("click LevelUnlock(Clone)/Box/CoinButton"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(game.run("screens"), "MainMenu(Clone), LevelUnlock(Clone), StoreMenu(Clone)") << "the store opens over it";
    ASSERT_EQ(game.run("call StoreMenu(Clone) OnBack"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(game.run("screens"), "MainMenu(Clone), LevelUnlock(Clone)");
    EXPECT_EQ(game.run("get int Level.005.StarsCount17253"), "0");
    EXPECT_EQ(game.run("get int COINS_KEY"), "99");

    // Exactly the price, so 100 - 100 leaves 0. The purchase also raises MaximumLevelPlayed from
    // 12 to 13, and the map returns in place of the dialog.
    ASSERT_EQ(game.run("set int COINS_KEY 100"), "ok");
    ASSERT_EQ(game.run("click LevelUnlock(Clone)/Box/CoinButton"), "ok");
    ASSERT_EQ(game.run("frames 2"), "ok");
    EXPECT_EQ(game.run("get int Level.005.StarsCount17253"), "3");
    EXPECT_EQ(game.run("get int COINS_KEY"), "0");
    EXPECT_EQ(game.run("get int MaximumLevelPlayed"), "13");
    EXPECT_EQ(game.run("screens"), "MainMenu(Clone), MapMenu(Clone)");
    EXPECT_EQ(game.run("exists MapMenu(Clone)/Levels/Level6/CurrentImage"), "true") << "the bought level is the new frontier";
    EXPECT_EQ(game.run("text CoinsLabel"), "0") << "the header shows the price taken";
}

TEST(LevelMapDojoE2E, ALevelBoughtWithCoinsOrAnAdIsKeptThroughAKilledGame) {
    // One data directory serves every game process in the dialogue, so whatever a killed game had
    // stored is what the next one reads.
    testing_support::TempDir data("dojo-levelmap");
    // Each game process opens the third belt's map and taps its first locked level.
    const auto unlockDialogAt = [](int level) {
        // Repeated in full for each process, because the ad setting and the belt values are set in
        // the running game and not written by the save line.
        return testing_support::Dialogue{
            {"wait scene MainMenu 0.1", "ok"},
            {"ad fill", "ok"},
            {"state EpisodeNumber 3", "ok"},
            {"state MapProgressManager.Episode 3", "ok"},
            {"open Menus/MapMenu", "ok"},
            {"frames 2", "ok"},
            {"click MapMenu(Clone)/Levels/Level" + std::to_string(level), "ok"},
            {"frames 1", "ok"},
        };
    };
    // Levels 1 and 2 have stars, so level 3 is the frontier and Level4 the first locked node.
    // Level 2 has just two stars, showing that fewer than three are enough to pass it.
    testing_support::Dialogue dialogue = {
        {"set int FirstPlay 4", "ok"},
        {"set int MaximumLevelPlayed 30", "ok"},
        {"set int COINS_KEY 150", "ok"},
        {"set int Level.001.StarsCount17253 3", "ok"},
        {"set int Level.002.StarsCount17253 2", "ok"},
        {"save", "ok"},
    };
    // No save line comes before the kill, so the purchase must have stored its own results: 150 -
    // 100 = 50 coins, three stars on level 3, and 30 raised to 31.
    const testing_support::Dialogue byCoins = {
        {"click LevelUnlock(Clone)/Box/CoinButton", "ok"},
        {"kill", "ok"},
        {"get int Level.003.StarsCount17253", "3"},
        {"get int MaximumLevelPlayed", "31"},
        {"get int COINS_KEY", "50"},
    };
    // The first purchase moved the frontier to level 4, so Level5 is now the locked node and the
    // stars go to level 4. Coins stay at 50, as the ad takes the place of the price.
    const testing_support::Dialogue byAd = {
        {"click LevelUnlock(Clone)/Box/AdButton", "ok"},
        {"advance 40", "ok"},  // the ad plays and pays
        {"kill", "ok"},
        {"get int Level.004.StarsCount17253", "3"},
        {"get int MaximumLevelPlayed", "32"},
        {"get int COINS_KEY", "50"},
    };
    // Order matters: the second dialog opens Level5, which is the first locked node only after the
    // coin purchase has been kept.
    for (const auto& part : {unlockDialogAt(4), byCoins, unlockDialogAt(5), byAd}) dialogue.insert(dialogue.end(), part.begin(), part.end());
    testing_support::play(dialogue, data);
}

} // namespace
