// The outros after a won map fight through the driver: the outro start the win opens, left alone
// or taken; the ad-gated starter whose paid ad opens the timed-punch finisher; and the punch-bar
// finisher tapped through or left alone. Every road ends the match once, with the player as winner.
#include <gtest/gtest.h>

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "support/OutroFight.hpp"

namespace {

using testing_support::matchOver;
using testing_support::openCount;

// Plays a fight in this process up to one of the outro screens, then steps game time past each
// moment at which that screen should change or close. win() and openPunchBar() are the two
// prepared ways in. Both save the player's name at the start of the fight, and expectPlayerWon()
// later compares it with the bridge's winner. The helpers use ASSERT, which leaves only the helper
// itself, so tests wrap the calls in ASSERT_NO_FATAL_FAILURE to stop as well.
class OutroE2E : public ::testing::Test {
protected:
    // Wins the fight at that episode and level; true once the outro start is open.
    void win(int episode, int level) {
        ASSERT_NO_FATAL_FAILURE(testing_support::startOutroFight(game, episode, level));
        player1 = fightkit::FightFramework::fightConfig.player1Character->characterName;
        ASSERT_EQ(game.run("state EnemyLife 2"), "ok");
        ASSERT_EQ(game.run("hit 2 1000"), "ok");
        // Stops as soon as the outro start exists, so the times a test advances afterwards count
        // from its opening, however long the knock-out took.
        ASSERT_TRUE(game.advanceUntil([&] { return game.run("exists OutroStartCutscene(Clone)") == "true"; }, 10.0));
    }
    void expectPlayerWon() {
        EXPECT_TRUE(matchOver());
        EXPECT_EQ(game.run("state whoWin"), "1");
        EXPECT_EQ(game::FightBridgeScript::bInstance->winnerName, player1);
    }
    // The punch-bar finisher, opened by the ad-gated starter's second button during a fight.
    void openPunchBar() {
        ASSERT_NO_FATAL_FAILURE(testing_support::startOutroFight(game, 1, 3));
        player1 = fightkit::FightFramework::fightConfig.player1Character->characterName;
        ASSERT_EQ(game.run("open SubMenus/OutroButton"), "ok");
        // The finisher buttons stay hidden until about 4.5 s after opening. The punch-bar button
        // is a child of outroBtn, so it cannot be active earlier.
        ASSERT_EQ(game.run("advance 4.6"), "ok");
        ASSERT_EQ(game.run("click OutroButton(Clone)/outroBtn/punchBarBtn"), "ok");
        ASSERT_EQ(game.run("frames 1"), "ok");
        ASSERT_EQ(game.run("exists OutroPunchBar(Clone)"), "true");
    }

    testing_support::TestGame game;
    // Empty until win() or openPunchBar() fills it, so expectPlayerWon() is meaningful only after
    // one of them.
    std::string player1;
};

TEST_F(OutroE2E, LeftAloneTheOutroStartOffersItsFinisherAtFourPointFiveAndEndsTheMatchAtTwelvePointFive) {
    ASSERT_NO_FATAL_FAILURE(win(1, 3));
    ASSERT_EQ(game.run("advance 4.4"), "ok");
    EXPECT_EQ(game.run("active OutroStartCutscene(Clone)/outroBtn"), "false");
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    EXPECT_EQ(game.run("active OutroStartCutscene(Clone)/outroBtn"), "true");
    EXPECT_EQ(game.run("active OutroStartCutscene(Clone)/finishTxt"), "true");
    // Now 4.4 + 0.2 + 2.5 = 7.1 s after opening: the text has gone.
    ASSERT_EQ(game.run("advance 2.5"), "ok");
    EXPECT_EQ(game.run("active OutroStartCutscene(Clone)/finishTxt"), "false");
    // At 10.1 s the offer itself has been withdrawn, yet the match is still not over.
    ASSERT_EQ(game.run("advance 3"), "ok");
    EXPECT_EQ(game.run("active OutroStartCutscene(Clone)/outroBtn"), "false");
    // Reaches 12.4 s, and the next step 12.6 s, which brackets the end at 12.5 s.
    ASSERT_EQ(game.run("advance 2.3"), "ok");
    EXPECT_FALSE(matchOver());
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    EXPECT_EQ(game.run("exists OutroStartCutscene(Clone)"), "false");
    expectPlayerWon();
}

TEST_F(OutroE2E, TakenTheOutroStartOpensTheTimedPunchFinisherAndEndsNothingItself) {
    ASSERT_NO_FATAL_FAILURE(win(1, 3));
    ASSERT_EQ(game.run("advance 4.6"), "ok");
    ASSERT_EQ(game.run("click OutroStartCutscene(Clone)/outroBtn"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(game.run("exists OutroStartCutscene(Clone)"), "false");
    EXPECT_EQ(game.run("exists OutroTimedPunch(Clone)"), "true");
    // Takes the total to 14.6 s, past the 12.5 s at which an untouched outro start ends the match,
    // so an end left behind by the closed screen would show here.
    ASSERT_EQ(game.run("advance 10"), "ok");
    EXPECT_FALSE(matchOver()) << "the finisher, here an inert stand-in, ends the match";
}

TEST_F(OutroE2E, DeclinedAtABossLevelTheMatchEndsThroughTheLevelEndScene) {
    ASSERT_NO_FATAL_FAILURE(win(1, 5));
    ASSERT_EQ(game.run("advance 4.6"), "ok");
    ASSERT_EQ(game.run("click OutroStartCutscene(Clone)/loseBtn"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(game.run("exists OutroStartCutscene(Clone)"), "false");
    EXPECT_EQ(openCount(game, "LevelEndCutscene(Clone)"), 1);
    // Also passes the 12.5 s mark, so a timed end surviving the decline would open a second level
    // end scene and raise the count to 2.
    ASSERT_EQ(game.run("advance 10"), "ok");
    EXPECT_EQ(openCount(game, "LevelEndCutscene(Clone)"), 1) << "once";
}

TEST_F(OutroE2E, TheAdGatedStartersPaidAdOpensTheFinisherAndItsOwnEndNeverRuns) {
    ASSERT_NO_FATAL_FAILURE(testing_support::startOutroFight(game, 1, 3));
    ASSERT_EQ(game.run("open SubMenus/OutroButton"), "ok");
    ASSERT_EQ(game.run("advance 4.4"), "ok");
    EXPECT_EQ(game.run("active OutroButton(Clone)/outroBtn"), "false");
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    // Supplies an ad before the click, since the button opens the finisher only through a paid
    // one.
    ASSERT_EQ(game.run("ad fill"), "ok");
    ASSERT_EQ(game.run("click OutroButton(Clone)/outroBtn"), "ok");
    ASSERT_TRUE(game.advanceUntil([&] { return game.run("exists OutroTimedPunch(Clone)") == "true"; }, 5.0));
    EXPECT_EQ(game.run("exists OutroButton(Clone)"), "false");
    // At least 4.6 + 8 = 12.6 s have passed since the starter opened, whatever the ad took.
    ASSERT_EQ(game.run("advance 8"), "ok");
    EXPECT_FALSE(matchOver()) << "the starter's 10-s end went with it";
}

TEST_F(OutroE2E, TappedEveryHalfSecondThePunchBarPlaysOnForSevenSecondsThenTheMatchEnds) {
    ASSERT_NO_FATAL_FAILURE(openPunchBar());
    ASSERT_EQ(game.run("advance 1.4"), "ok");
    // Button1 throws the right punch and shows Button2; Button2's left punch brings Button1 back.
    for (int n = 0; n < 50; ++n) {
        ASSERT_EQ(game.run(n % 2 == 0 ? "click OutroPunchBar(Clone)/Button1" : "click OutroPunchBar(Clone)/Button2"), "ok")
            << "tap " << n;
        ASSERT_EQ(game.run("advance 0.5"), "ok");
    }
    // The 50 taps take 25 s, and half a second after the last one neither button is offered any
    // more.
    EXPECT_EQ(game.run("active OutroPunchBar(Clone)/Button1"), "false");
    EXPECT_EQ(game.run("active OutroPunchBar(Clone)/Button2"), "false");
    // The last tap was already 0.5 s old, so the bar still stands 7 s after it and must be gone by
    // 7.5 s.
    ASSERT_EQ(game.run("advance 6.5"), "ok");
    EXPECT_EQ(game.run("exists OutroPunchBar(Clone)"), "true") << "the sequence plays on";
    EXPECT_FALSE(matchOver());
    ASSERT_EQ(game.run("advance 0.5"), "ok");
    EXPECT_EQ(game.run("exists OutroPunchBar(Clone)"), "false");
    expectPlayerWon();
}

TEST_F(OutroE2E, LeftAloneThePunchBarFadesAndTheMatchEnds) {
    ASSERT_NO_FATAL_FAILURE(openPunchBar());
    // With no tap the buttons are already gone at 26.35 s and the whole bar by 26.65 s, without
    // the seven seconds of play that follow a tapped run.
    ASSERT_EQ(game.run("advance 26.35"), "ok");
    EXPECT_EQ(game.run("active OutroPunchBar(Clone)/Button1"), "false");
    EXPECT_EQ(game.run("exists OutroPunchBar(Clone)"), "true");
    ASSERT_EQ(game.run("advance 0.3"), "ok");
    EXPECT_EQ(game.run("exists OutroPunchBar(Clone)"), "false");
    expectPlayerWon();
}

} // namespace
