// The player-selection screen in a running game: which fighter an unlock makes current when the
// highlight moved on meanwhile, a current fighter without a roster cell, buy-all, the upgrade rows'
// limit across visits, and the back button putting back what the screen found.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/KeyValueStore.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;
using game::PlayerSelectionListner;

const std::string kScreen = "PlayerMenu(Clone)/PlayerPanel/PlayerSelectionListner";

class Selection {
public:
    explicit Selection(const std::vector<std::pair<std::string, int>>& stored, const char* rewarded = "fill") {
        auto& store = game_.engine().store();
        store.setInt("FirstPlay", 4);
        store.setInt("PlayerCounter", 5);
        store.setInt("COINS_KEY", 1000);
        for (const auto& [key, value] : stored) store.setInt(key, value);
        EXPECT_EQ(run(std::string("ad rewarded ") + rewarded), "ok");
        game_.startToMenu();
        open();
    }
    void open() {
        EXPECT_EQ(run("open Menus/PlayerMenu"), "ok");
        EXPECT_EQ(run("frames 2"), "ok");
    }
    std::string run(const std::string& line) { return game_.run(line); }
    std::string call(const std::string& op) { return run("call " + kScreen + " " + op); }
    int stored(const std::string& key) { return game_.engine().store().getInt(key, 0); }
    PlayerSelectionListner& screen() { return *PlayerSelectionListner::share; }

private:
    testing_support::TestGame game_;
};

TEST(PlayerSelection, AnAdUnlockMakesItsOwnFighterCurrentThoughTheHighlightMoved) {
    Selection g({{"Player1", 1}});
    ASSERT_EQ(g.call("ItemClick 3"), "ok");  // locked: its ad is asked for at once
    ASSERT_EQ(g.call("ItemClick 1"), "ok");  // the player moves on while it plays
    EXPECT_EQ(g.stored("CurrentPlayer"), 1);
    ASSERT_EQ(g.run("advance 12"), "ok");
    EXPECT_EQ(g.stored("Player3"), 1);
    EXPECT_EQ(g.stored("TotalAdds3"), 2);
    EXPECT_EQ(g.stored("Player1"), 1);
    EXPECT_EQ(g.stored("CurrentPlayer"), 3);
    EXPECT_EQ(g.screen().newCurrentPlayer, 1) << "the highlight stays where the player left it";
}

TEST(PlayerSelection, ACoinUnlockMakesTheUnlockedFighterCurrentNotALockedHighlight) {
    Selection g({}, "nofill");
    ASSERT_EQ(g.call("ItemClick 4"), "ok");
    ASSERT_EQ(g.call("UnlockPlayerWithCoins"), "ok");
    ASSERT_EQ(g.call("ItemClick 3"), "ok");  // locked, before the unlock's 0.05 s are over
    ASSERT_EQ(g.run("advance 0.2"), "ok");
    EXPECT_EQ(g.stored("Player4"), 1);
    EXPECT_EQ(g.stored("Player3"), 0);
    EXPECT_EQ(g.stored("COINS_KEY"), 350);
    EXPECT_EQ(g.stored("CurrentPlayer"), 4);
    ASSERT_EQ(g.call("DoneClick"), "ok");  // the highlight is still the locked 3
    EXPECT_EQ(g.stored("CurrentPlayer"), 4);
}

TEST(PlayerSelection, AFighterPastTheRosterShowsItsPreviewAndLeavesTheFramesAlone) {
    Selection g({{"CurrentPlayer", 25}, {"CurrentPlayer2", 7}, {"Player25", 1}});
    auto& s = g.screen();
    ASSERT_TRUE(s.player1) << "the preview stands";
    const auto panel = s.object().handle();
    EXPECT_EQ(s.slot1->parent(), panel);
    EXPECT_EQ(s.slot2->parent(), panel);
    ASSERT_EQ(g.call("NextButtonClick"), "ok");
    EXPECT_EQ(s.slot1->parent(), panel);
    EXPECT_EQ(g.stored("CurrentPlayer"), 25);
    ASSERT_EQ(g.call("BackButtonClicked"), "ok");
    EXPECT_EQ(g.stored("CurrentPlayer"), 25);
    EXPECT_EQ(g.stored("CurrentPlayer2"), 7) << "back puts back the partner the screen found";
}

TEST(PlayerSelection, AHighlightAboveTheRevealedFightersDoesNothing) {
    Selection g({});
    const auto preview = g.screen().player1;
    ASSERT_EQ(g.call("ItemClick 6"), "ok");
    EXPECT_EQ(g.screen().player1, preview);
    EXPECT_EQ(g.screen().buttonNumber, 0);
    EXPECT_FALSE(GameConstants::isItemUnlocked("Player6"));
}

TEST(PlayerSelection, BuyAllUnlocksZeroToTwentyTwoAndLeavesTheLastTwo) {
    Selection g({{"Player23", 0}, {"Player24", 1}});
    ASSERT_EQ(g.call("BuyAllCharacter"), "ok");
    ASSERT_EQ(g.run("advance 3"), "ok");
    for (int i = 0; i <= 22; ++i) EXPECT_EQ(g.stored("Player" + std::to_string(i)), 1) << i;
    EXPECT_EQ(g.stored("Player23"), 0);
    EXPECT_EQ(g.stored("Player24"), 1);
    EXPECT_EQ(g.stored("PlayerCounter"), 24);
    EXPECT_EQ(g.stored("AllPlayersUnlocked"), 1);
    EXPECT_EQ(g.stored("UnlockAllCharBtn_KEY"), 0);
    auto& s = g.screen();
    EXPECT_FALSE(s.btnInapp->activeSelf());
    EXPECT_FALSE(s.locks[22]->activeSelf());
    EXPECT_TRUE(s.locks[23]->activeSelf());
    EXPECT_FALSE(s.showLocks[22]->activeSelf());
}

TEST(PlayerSelection, HealthNeverPassesFortyOnALaterVisit) {
    Selection g({{"COINS_KEY", 100000}});
    GameConstants::SetHealthMultiplyer(25, 39.f);
    ASSERT_EQ(g.call("addHealth"), "ok");
    ASSERT_EQ(g.call("Back"), "ok");
    g.open();
    ASSERT_EQ(g.call("addHealth"), "ok");
    EXPECT_FLOAT_EQ(GameConstants::GetHealthMultiplyer(25), 40.f);
    EXPECT_EQ(g.stored("COINS_KEY"), 100000 - 1200);
    EXPECT_EQ(g.screen().healthTitle->text, "40");
}

TEST(PlayerSelection, APaidPowerUpgradeRewritesTheRowWithTheScreensPrices) {
    Selection g({});
    ASSERT_EQ(g.call("Power"), "ok");
    ASSERT_EQ(g.run("advance 12"), "ok");
    EXPECT_FLOAT_EQ(GameConstants::GetPower_P(17), 1.05f);
    EXPECT_EQ(g.screen().powerPrice->text, "90");
    EXPECT_EQ(g.screen().powerTitle->text, "2");
    EXPECT_EQ(g.stored("COINS_KEY"), 1000);
}

} // namespace
