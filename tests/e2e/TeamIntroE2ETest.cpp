// The team intro through the driver: the dialogue comes at 3.1 s; a paid ad takes the two locked
// fighters as the trial team and reaches the map 1.4 s later; the refusal reaches the map at once
// with no trial team; with nobody left to offer the scene closes as it opens.
#include <gtest/gtest.h>

#include <string>

#include "support/MapFightRoad.hpp"
#include "support/TestGame.hpp"

namespace {

constexpr const char* kScene = "TeamIntro(Clone)";

class TeamIntroE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::reachMapFightRoad(game));
        // The screen that opens the intro has closed itself, so the map menu below is the intro's.
        for (const auto& root : game.engine().roots())
            if (root->name() == "MainMenu(Clone)") root->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
    // "Player17" to "Player33" at 1 except 18 and 25: candidates 2 and 9, trial fighters 20 and 27.
    void unlockAllBut18And25() {
        for (int key = 17; key <= 33; ++key)
            ASSERT_EQ(game.run("set int Player" + std::to_string(key) + (key == 18 || key == 25 ? " 0" : " 1")), "ok");
    }
    void reachDialogue() {
        ASSERT_NO_FATAL_FAILURE(unlockAllBut18And25());
        ASSERT_EQ(game.run("open SubMenus/TeamIntro"), "ok");
        ASSERT_EQ(game.run("advance 3.0"), "ok");
        EXPECT_EQ(game.run("active " + std::string(kScene) + "/bg"), "false");
        ASSERT_EQ(game.run("advance 0.15"), "ok");
        ASSERT_EQ(game.run("active " + std::string(kScene) + "/bg"), "true");
    }
    std::string exists(const std::string& path) { return game.run("exists " + path); }

    testing_support::TestGame game;
};

TEST_F(TeamIntroE2E, APaidAdTakesTheTrialTeamAndTheMapOpensOnePointFourSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(reachDialogue());
    ASSERT_EQ(game.run("ad fill"), "ok");
    ASSERT_EQ(game.run("click " + std::string(kScene) + "/bg/SelectPlayer"), "ok");
    ASSERT_TRUE(game.advanceUntil([&] { return game.run("state trialPlayer1") != "0"; }, 60)) << "the ad never paid";
    EXPECT_EQ(game.run("state trialPlayer1"), "20");
    EXPECT_EQ(game.run("state trialPlayer2"), "27");
    EXPECT_EQ(game.run("active " + std::string(kScene) + "/bg"), "false");
    ASSERT_EQ(game.run("advance 1.3"), "ok");
    EXPECT_EQ(exists("MainMenu(Clone)"), "false");
    EXPECT_EQ(exists(kScene), "true");
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    EXPECT_EQ(exists("MainMenu(Clone)"), "true");
    EXPECT_EQ(exists(kScene), "false");
}

TEST_F(TeamIntroE2E, TheRefusalClearsTheTrialTeamAndOpensTheMapAtOnce) {
    ASSERT_NO_FATAL_FAILURE(reachDialogue());
    ASSERT_EQ(game.run("state trialPlayer1 20"), "ok");
    ASSERT_EQ(game.run("state trialPlayer2 27"), "ok");
    ASSERT_EQ(game.run("click " + std::string(kScene) + "/bg/Close"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(game.run("state trialPlayer1"), "0");
    EXPECT_EQ(game.run("state trialPlayer2"), "0");
    EXPECT_EQ(exists("MainMenu(Clone)"), "true");
    EXPECT_EQ(exists(kScene), "false");
}

TEST_F(TeamIntroE2E, WithEveryFighterUnlockedTheSceneClosesAtOnce) {
    for (int key = 17; key <= 33; ++key) ASSERT_EQ(game.run("set int Player" + std::to_string(key) + " 1"), "ok");
    ASSERT_EQ(game.run("open SubMenus/TeamIntro"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(exists(kScene), "false");
    EXPECT_EQ(exists("MainMenu(Clone)"), "true");
    EXPECT_EQ(game.run("state trialPlayer1"), "0");
}

} // namespace
