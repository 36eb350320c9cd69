// The player's last fighter knocked down in a map fight set up through the bridge: the knock-down
// scene with its count, the cross that loses at once, and the stand-up bought with a rewarded ad
// that brings the fight back for one more knock-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/RoundEndListener.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::DefaultBattleGUI;
using game::GameConstants;
using game::RoundEndListener;

// Drives a whole game through text driver lines and steps its engine frame by frame. A test calls
// start, then knockDown, and only then the scene-time helpers: they measure from startedAt, which
// stays 0 until knockDown has seen the scene open.
class KnockDownE2E : public ::testing::Test {
protected:
    // `saved`: driver lines run as the game starts, before any ad has loaded.
    void start(const std::vector<std::string>& saved = {}) {
        // A fatal assertion inside a helper only returns from that helper, so the wrapper is what
        // stops this method too. The tests wrap start and knockDown for the same reason.
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game, saved));
        ASSERT_EQ(game.run("advance 5"), "ok");
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        ASSERT_TRUE(FightFramework::currentFight());
    }
    // The open knock-down scene, or null.
    static engine::Handle<RoundEndListener> scene() {
        // The shared handle may still be set while its object is gone or waiting to be destroyed.
        // Both cases count as closed here, so a test sees the scene as gone from the moment its
        // destruction is requested.
        const auto s = RoundEndListener::Share;
        return s && s->hasObject() && !s->object().isDestroyPending() ? s : engine::Handle<RoundEndListener>();
    }
    // The player's last fighter down; returns once the scene has started, with its start time.
    void knockDown() {
        // Gives the tests a known number to read back: PlayerLife is expected to be 2 again after
        // a paid stand-up and 1 after a declined one.
        ASSERT_EQ(game.run("state PlayerLife 2"), "ok");
        ASSERT_EQ(game.run("hit 1 1000"), "ok");
        ASSERT_TRUE(advanceUntil([] { return static_cast<bool>(scene()); }, 6.0)) << "the knock-down scene opens";
        game.engine().step();  // its start
        // Taken after the extra step, so that scene times such as 2.0 for the first count or 9.0
        // for the time-out are measured from the scene's start and not from the frame that created
        // it.
        startedAt = game.engine().clock().preciseTime();
        startedAtWall = game.engine().clock().preciseUnscaledTime();
    }
    double sceneTime() { return game.engine().clock().preciseTime() - startedAt; }
    // Checks the condition before each step and once more after the last one, so a condition that
    // already holds costs no frame and one met by the final step still counts. The limit adds up
    // frame lengths instead of reading the clock, so the loop ends even if scaled time stands
    // still.
    template <class Test>
    bool advanceUntil(Test test, double seconds) {
        for (double t = 0; t < seconds; t += game.engine().frameLength()) {
            if (test()) return true;
            game.engine().step();
        }
        return test();
    }
    // Needs scaled time to be running, since sceneTime is the loop's only way out. The small
    // tolerance keeps floating-point rounding from adding one frame too many.
    void advanceSceneTo(double seconds) {
        while (sceneTime() < seconds - 1e-6) game.engine().step();
    }
    // A fight that no longer exists counts as ended, and testing for it first keeps matchOver from
    // being called on null.
    static bool matchEnded() { return !FightFramework::currentFight() || FightFramework::currentFight()->matchOver(); }
    // True if either fighter has a non-zero count or the battle GUI's Rafree object is active.
    // Fighters, GUI and object are each checked for null, so this can be asked after the match has
    // been torn down.
    static bool countingOut() {
        for (int p : {1, 2})
            if (const auto c = FightFramework::GetFighter(p); c && c->CountNumber != 0) return true;
        const auto& gui = DefaultBattleGUI::Share;
        return gui && gui->Rafree && gui->Rafree->activeSelf();
    }

    testing_support::TestGame game;
    double startedAt = 0;
    // Unscaled twin of startedAt. It advances whatever the time scale is, so the paid stand-up
    // test can measure nine seconds across an ad.
    double startedAtWall = 0;
};

TEST_F(KnockDownE2E, TheSceneCountsFiveToOneAndItsCrossLosesTheMatchAtOnceWithoutACountOut) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(knockDown());
    struct Shown {
        std::string text;
        double at;
    };
    std::vector<Shown> shown;
    // Starting empty means the blank text before the first number is not recorded, while the blank
    // after "1" is a change and is. That gives six entries for five numbers.
    std::string last;
    // The last change is due at 7.0 s, so 7.5 leaves half a second to catch it and still stays
    // below the nine-second time-out.
    while (sceneTime() < 7.5) {
        game.engine().step();
        ASSERT_TRUE(scene()) << "the scene stays open through its count";
        const std::string now = scene()->text->text;
        if (now != last) shown.push_back({now, sceneTime()});
        last = now;
    }
    ASSERT_EQ(shown.size(), 6u);
    const char* expected[] = {"5", "4", "3", "2", "1", ""};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].text, expected[i]);
        // Entry i is due at 2 + i seconds: "5" at 2.0, "1" at 6.0 and the blank at 7.0.
        EXPECT_NEAR(shown[i].at, 2.0 + static_cast<double>(i), 0.05) << expected[i];
    }
    // Read before the cross is clicked, because declining switches hasTimer off; read later, it
    // could not show that StartMatch restores the configured value.
    const bool clock = FightFramework::fightConfig.roundOptions.hasTimer;

    ASSERT_EQ(game.run("click crossButton"), "ok");
    game.engine().step();
    game.engine().step();
    EXPECT_FALSE(scene()) << "the scene is gone";
    EXPECT_TRUE(matchEnded()) << "the match ends at once";
    EXPECT_FALSE(countingOut()) << "without a count-out";
    EXPECT_EQ(game.run("state lose"), "true");
    EXPECT_EQ(game.run("state whoWin"), "2");
    EXPECT_FALSE(FightFramework::fightConfig.roundOptions.hasTimer);
    // The declined offer keeps the clock off for this match only.
    FightFramework::StartMatch();
    EXPECT_EQ(FightFramework::fightConfig.roundOptions.hasTimer, clock);
}

TEST_F(KnockDownE2E, TheSceneTimesOutAtNineSecondsAsTheCrossWould) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(knockDown());
    // The checks at 8.9 and 9.1 bracket the nine-second mark, proving that the scene closes
    // neither early nor late.
    advanceSceneTo(8.9);
    EXPECT_TRUE(scene());
    EXPECT_FALSE(matchEnded());
    advanceSceneTo(9.1);
    EXPECT_FALSE(scene());
    EXPECT_TRUE(matchEnded());
    EXPECT_FALSE(countingOut());
    EXPECT_EQ(game.run("state lose"), "true");
}

TEST_F(KnockDownE2E, AStandUpPaidAfterTheNineSecondMarkRevivesThePlayerOnceAndTheNextKnockDownIsCountedOut) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(game.run("ad fill"), "ok");
    ASSERT_NO_FATAL_FAILURE(knockDown());
    advanceSceneTo(5.0);
    ASSERT_EQ(game.run("click continueBtn"), "ok");
    // The wait stops on the very frame that sets pin, so one more step follows before the scene is
    // expected to be closed.
    ASSERT_TRUE(advanceUntil([] { return GameConstants::pin; }, 30.0)) << "the ad pays";
    EXPECT_GT(game.engine().clock().preciseUnscaledTime() - startedAtWall, 9.0) << "after the 9-s mark";
    game.engine().step();
    EXPECT_FALSE(scene()) << "the granted stand-up closes the scene";
    EXPECT_EQ(game.run("state lose"), "false") << "the time-out waited for the ad";
    EXPECT_FALSE(matchEnded());
    EXPECT_EQ(game.run("state PlayerLife"), "2");
    EXPECT_FLOAT_EQ(FightFramework::currentFight()->fighter(1).life, DefaultBattleGUI::Share->player1.totalLife)
        << "the player stands up at full life";
    EXPECT_EQ(game.engine().clock().timeScale(), 1.0);

    // The new round: its fade 2 s after the stand-up, the round itself 2 s after that.
    const int round = FightFramework::fightConfig.currentRound;
    game.run("advance 1.9");
    EXPECT_EQ(FightFramework::fightConfig.currentRound, round);
    // 1.9 + 2.4 puts this 4.3 s after the stand-up, just past the 2 + 2 s at which the new round
    // is due, whereas the check at 1.9 s falls before the fade.
    game.run("advance 2.4");
    EXPECT_EQ(FightFramework::fightConfig.currentRound, round + 1) << "a new round runs";

    ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
    ASSERT_EQ(game.run("hit 1 1000"), "ok");
    bool sceneAgain = false;
    // Collects each new non-empty countdown text in order. Repeats on later frames are dropped by
    // comparing with the previous text, so a count of 3, 2, 1 becomes "321".
    std::string counted;
    std::string last;
    for (double t = 0; t < 15 && !matchEnded(); t += game.engine().frameLength()) {
        game.engine().step();
        if (scene()) sceneAgain = true;
        // The GUI can disappear during the step above, so the loop leaves before reading the
        // countdown through a null handle.
        if (!DefaultBattleGUI::Share) break;
        const std::string now = DefaultBattleGUI::Share->CountDownTexture->text;
        if (now != last && !now.empty()) counted += now;
        last = now;
    }
    EXPECT_FALSE(sceneAgain) << "the stand-up is offered once a match";
    // Compares the first three characters and ignores whatever was shown afterwards. If nothing
    // was counted, substr yields an empty string and the expectation fails without throwing.
    EXPECT_EQ(counted.substr(0, 3), "321");
    EXPECT_TRUE(matchEnded());
    EXPECT_EQ(game.run("state whoWin"), "2");
}

TEST_F(KnockDownE2E, AStandUpPaidAfterTheCrossGrantsNothing) {
    ASSERT_NO_FATAL_FAILURE(start({"ad fill"}));
    ASSERT_NO_FATAL_FAILURE(knockDown());
    advanceSceneTo(5.0);
    ASSERT_EQ(game.run("click continueBtn"), "ok");
    // No frame is stepped between the two clicks, so the cross closes the offer while the ad
    // request is still pending.
    ASSERT_EQ(game.run("click crossButton"), "ok");  // before the ad is up
    EXPECT_EQ(game.run("state lose"), "true");
    // Capped at 1000 frames so that an ad which never answers cannot hang the test. The step after
    // it gives the game a frame to act on the answer.
    for (int i = 0; i < 1000 && game::PluginCallBacksManager::isWaitingForAd(); ++i) game.engine().step();
    game.engine().step();
    EXPECT_FALSE(GameConstants::pin) << "the paid ad finds the offer closed";
    EXPECT_EQ(game.run("state PlayerLife"), "1");
    EXPECT_TRUE(matchEnded());
}

TEST_F(KnockDownE2E, TheSharedAlertGivesTheScenesContinueButtonBack) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(knockDown());
    const auto continueButton = scene()->continueBtn->get<engine::Button>();
    // Switched off by hand, so the value read after the alert opens can be true only if opening it
    // switched the button back on.
    continueButton->interactable = false;
    ASSERT_EQ(game.run("open SubMenus/AlertDialog"), "ok");
    EXPECT_TRUE(continueButton->interactable);
}

// The time-out stands still from the press until the ad's answer, then runs out what it had left.
class KnockDownAdOutcome : public KnockDownE2E, public ::testing::WithParamInterface<const char*> {};

// The press at 5 s leaves 9 - 5 = 4 s. If the ad answers at scene time 20, the scene must close at
// about 24, not at once for being past nine.
TEST_P(KnockDownAdOutcome, AnAdThatDoesNotPayGivesTheOfferBackWithTheTimeItHadLeft) {
    ASSERT_NO_FATAL_FAILURE(start({std::string("ad ") + GetParam()}));  // every road to an ad
    ASSERT_NO_FATAL_FAILURE(knockDown());
    advanceSceneTo(5.0);
    ASSERT_EQ(game.run("click continueBtn"), "ok");
    const auto continueButton = scene()->continueBtn->get<engine::Button>();
    // The button becoming interactable again is the sign that the ad has answered. An answer that
    // comes within the click itself passes without a step, which is why the lower bound below is
    // 4.99 and not something later than the press.
    ASSERT_TRUE(advanceUntil([&] { return continueButton->interactable; }, 90.0)) << "the offer comes back";
    const double answeredAt = sceneTime();
    EXPECT_GT(answeredAt, 4.99);
    EXPECT_TRUE(scene());
    EXPECT_EQ(game.run("state lose"), "false");
    EXPECT_FALSE(GameConstants::pin);
    ASSERT_TRUE(advanceUntil([] { return !scene(); }, 10.0));
    EXPECT_NEAR(sceneTime() - answeredAt, 4.0, 0.05) << "the 4 s the time-out had left at the press";
    game.engine().step();
    EXPECT_TRUE(matchEnded());
    EXPECT_EQ(game.run("state lose"), "true");
}

// Each value is appended to "ad ", so the test runs once with "ad close-without-reward" and once
// with "ad nofill".
INSTANTIATE_TEST_SUITE_P(Outcomes, KnockDownAdOutcome, ::testing::Values("close-without-reward", "nofill"));

} // namespace
