// The player's tag team in a map fight set up through the bridge: the tag avatar's cool-down, the
// tag scene and the switch that restarts the match with the partner in front, the opponent's
// switch, a combo scene's hits, and the power combo paid for with a rewarded ad.
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "fight/AiSwitch.hpp"
#include "fight/ComboManager.hpp"
#include "fight/ComboSceneLoader.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/DefaultMove1.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using game::ComboManager;
using game::GameConstants;

// Each test gets a new fixture and with it a new game, and begins with start(). The helpers read
// the fight through FightFramework at every call instead of keeping a pointer, so after a switch
// they report on the new match.
class TagTeamE2E : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    void start() {
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
        // The tests count their own waits from these five seconds, above all those about the tag
        // avatar's cover.
        ASSERT_EQ(game.run("advance 5"), "ok");
        // With the computer off the opponent, life totals change only through what a test does. A
        // test that needs attacks turns it back on after start().
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        ASSERT_TRUE(FightFramework::currentFight());
    }
    // Both fighters' models are on stage.
    static bool modelsShown() {
        // A missing fighter or model counts as not shown, so this can be asked while a match is
        // being replaced. A false answer means that at least one of the two is hidden, not
        // necessarily both.
        for (int player : {1, 2}) {
            const auto fighter = FightFramework::GetFighter(player);
            if (!fighter || !fighter->character || !fighter->character->activeSelf()) return false;
        }
        return true;
    }
    // Needs a running fight, as the pointer is not checked here.
    static float life(int player) { return FightFramework::currentFight()->fighter(player).life; }
    double timeScale() { return game.engine().clock().timeScale(); }
    // The controls a scene takes away: the pad's buttons and the pause button.
    static bool controlsOn() {
        // Both objects are looked up anew, since a restarted match brings a new HUD. False means
        // that either control is missing or disabled.
        const auto pad = GameConstants::ControlPadButtons;
        const auto pause = game::DefaultBattleGUI::ControlPadPauseButton;
        return pad && pad->get<engine::TouchPad>()->enabled() && pause && pause->get<engine::TouchButton>()->enabled();
    }
    // Advances in small steps until the test holds, at most `seconds`.
    template <class Test>
    bool advanceUntil(Test test, double seconds) {
        // The test comes before the step, so a condition that already holds costs no game time,
        // and one that turns true is noticed within 0.05 s.
        for (double t = 0; t < seconds; t += 0.05) {
            if (test()) return true;
            game.engine().advance(0.05);
        }
        // One more look, for a change made by the last step.
        return test();
    }
    testing_support::TestGame game;
};

// The cover is checked from both sides of its end: 5 + 5 = 10 s after the HUD's start it is still
// there, and 2 s later, at 12 s, it is gone.
TEST_F(TagTeamE2E, TheCoverHoldsTheTagButtonForItsCoolDown) {
    start();
    // The HUD started 5 s ago; the cover runs for about 11 s from its start.
    ASSERT_EQ(game.run("advance 5"), "ok");
    EXPECT_EQ(game.run("active CoverAvatar"), "true");
    // Any answer other than "ok" means that the driver could not press the avatar; PlayerSwitch
    // staying false confirms that nothing started.
    EXPECT_NE(game.run("click tagAvatar"), "ok") << "the covered avatar takes no press";
    EXPECT_FALSE(GameConstants::PlayerSwitch);
    ASSERT_EQ(game.run("advance 2"), "ok");
    EXPECT_EQ(game.run("active BattleGUI(Clone)/HUD/CoverAvatar"), "false");
}

// The switch is called on the HUD directly, without the avatar, so the cover does not matter here
// and the second switch can follow after 3 s.
TEST_F(TagTeamE2E, ASwitchRestartsTheMatchWithThePartnerInFrontAndASecondBringsTheFirstBack) {
    start();
    // Kept only to tell the matches apart by address; nothing is read through it after the
    // restart.
    const auto firstFight = FightFramework::currentFight();
    // The damage makes the later full-life check meaningful: without it, life carried over from
    // the old match would look the same as life restored.
    ASSERT_EQ(game.run("hit 1 40"), "ok");
    ASSERT_EQ(game.run("call BattleGUI(Clone) switchPlayer"), "ok");
    EXPECT_EQ(game.run("exists SwitchDialog(Clone)"), "true");
    ASSERT_EQ(game.run("advance 1"), "ok");
    ASSERT_TRUE(FightFramework::currentFight());
    EXPECT_NE(FightFramework::currentFight(), firstFight) << "a new match runs";
    EXPECT_FALSE(GameConstants::PLayer1True);
    EXPECT_TRUE(GameConstants::PlayerSwitch);
    EXPECT_FLOAT_EQ(FightFramework::currentFight()->fighter(1).life, game::DefaultBattleGUI::Share->player1.totalLife)
        << "player 1 comes back at its full life";
    ASSERT_EQ(game.run("advance 2"), "ok");
    EXPECT_EQ(game.run("exists SwitchDialog(Clone)"), "false") << "the banner takes itself away";

    ASSERT_EQ(game.run("call BattleGUI(Clone) switchPlayer"), "ok");
    ASSERT_EQ(game.run("advance 1"), "ok");
    EXPECT_TRUE(GameConstants::PLayer1True);
}

TEST_F(TagTeamE2E, AnOpponentSwitchRestartsTheMatchWithTheLastMemberMarked) {
    start();
    const auto firstFight = FightFramework::currentFight();
    ASSERT_EQ(game.run("state EnemyLife 2"), "ok");
    // No card in play: the opponent's switch has no combo button to hide, and goes on.
    ASSERT_EQ(game.run("state comboGet false"), "ok");
    ASSERT_EQ(game.run("state CardIndex -1"), "ok");
    std::vector<std::string> errors;
    // Listening starts after the set-up, so only errors logged by the switch are gathered. The
    // callback holds a reference to the local list and is removed before the list goes away.
    const int id = engine::Log::subscribe([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    ASSERT_EQ(game.run("call BattleGUI(Clone) EnemySwitch"), "ok");
    ASSERT_EQ(game.run("advance 1"), "ok");
    engine::Log::unsubscribe(id);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(FightFramework::currentFight());
    EXPECT_NE(FightFramework::currentFight(), firstFight) << "a new match runs";
    EXPECT_FALSE(GameConstants::Enemy1True);
    EXPECT_TRUE(GameConstants::EnemySwitch);
    EXPECT_FALSE(GameConstants::ExceptPlayerSwitch) << "cleared 0.8 s after the restart";
    EXPECT_EQ(game.run("active BattleGUI(Clone)/HUD/CrossEnemy"), "true");
    const auto bench = game::AiSwitch::Share;
    // Stops the test here if either pointer is null, because the next line goes through both.
    ASSERT_TRUE(bench && bench->Player2);
    EXPECT_EQ(bench->Player2->get<engine::Animator>()->currentStateName(), "WaitingDeath");
}

TEST_F(TagTeamE2E, TheTagAvatarPlaysTheTagSceneWhoseEndSwitchesAndASecondTagSwitchesBack) {
    start();
    ASSERT_EQ(game.run("advance 7"), "ok");  // past the cover's cool-down
    const auto firstFight = FightFramework::currentFight();
    ASSERT_EQ(game.run("click tagAvatar"), "ok");
    // Stepping finds the scene at most 0.05 s after it appears. The wait of 1.4 s therefore ends
    // no later than 1.45 s into the scene, before its end at 1.5 s, and the further 0.2 s goes
    // past it.
    ASSERT_TRUE(advanceUntil([&] { return game.run("exists Tagging(Clone)") == "true"; }, 0.5));
    EXPECT_FALSE(modelsShown()) << "the copies act, the fighters are hidden";
    EXPECT_FALSE(controlsOn());
    // The tag scene has no hits: its end comes 1.5 s after its start.
    ASSERT_EQ(game.run("advance 1.4"), "ok");
    EXPECT_EQ(game.run("exists SwitchDialog(Clone)"), "false");
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    EXPECT_EQ(game.run("exists SwitchDialog(Clone)"), "true");
    EXPECT_EQ(game.run("exists Tagging(Clone)"), "false");
    ASSERT_EQ(game.run("advance 1"), "ok");
    ASSERT_TRUE(FightFramework::currentFight());
    EXPECT_NE(FightFramework::currentFight(), firstFight) << "a new match runs";
    EXPECT_FALSE(GameConstants::PLayer1True);
    EXPECT_TRUE(modelsShown());
    EXPECT_TRUE(controlsOn());

    // The restarted match has a new HUD whose cover runs from the beginning again, so its 11 s
    // must pass before the avatar takes a press.
    ASSERT_EQ(game.run("advance 12"), "ok");  // the new HUD's cover
    ASSERT_EQ(game.run("click tagAvatar"), "ok");
    ASSERT_EQ(game.run("advance 2.5"), "ok");
    EXPECT_TRUE(GameConstants::PLayer1True) << "the second switch brings the current player back";
}

// A scene's hits go through the damage entry; all but the last leave the opponent a life point.
TEST_F(TagTeamE2E, AComboScenesHitsKnockOutOnlyWithTheLastOne) {
    start();
    const float left = 12.f;
    // Set on the character's configuration, not on the running fight; the two frames and the check
    // after them make sure that the fight has taken it over.
    FightFramework::fightConfig.player2Character->currentLifePoints = left;
    ASSERT_EQ(game.run("frames 2"), "ok");
    ASSERT_FLOAT_EQ(life(2), left);
    game::ComboScene data;
    data.path = "Test/Combo";
    data.sequence = "CutsceneMoves/Combo";
    data.hits = {{0.5f, 40.f}, {1.0f, 40.f}, {1.5f, 40.f}};
    // The scene data is captured by value, so the builder has its own copy to use when spawn()
    // calls it.
    game.engine().registerTemplate(data.path, [data](engine::Object& root) { game::ComboSceneLoader::build(root, data); });
    auto scene = game.engine().spawn(data.path)->get<game::DefaultMove1>();
    scene->OnShow(FightFramework::fighter1, game.engine().createObject("Copy1"), game.engine().createObject("Copy2"));
    ASSERT_EQ(game.run("advance 0.75"), "ok");
    EXPECT_FLOAT_EQ(life(2), 1.f);
    ASSERT_EQ(game.run("advance 0.5"), "ok");
    EXPECT_FLOAT_EQ(life(2), 1.f) << "the second hit does not kill either";
    ASSERT_EQ(game.run("advance 0.5"), "ok");
    EXPECT_FLOAT_EQ(life(2), 0.f) << "the last hit knocks out";
}

// Inherits start() and the helpers, and adds the steps that lead up to the combo's loader.
class PowerComboE2E : public TagTeamE2E {
protected:
    // Fills player 1's gauge and casts the power combo with an ad to fill the request.
    void cast() {
        // The full gauge and the ad must be in place before the button is pressed, since the press
        // sets off both the cast and the ad request. The function returns with the loader on
        // screen, from where the tests count their waits.
        ASSERT_EQ(game.run("gauge 1 100"), "ok");
        ASSERT_EQ(game.run("ad fill"), "ok");
        ASSERT_EQ(game.run("press P1Button8"), "ok");
        ASSERT_TRUE(advanceUntil([&] { return game.run("exists ComboLoading(Clone)") == "true"; }, 0.5));
    }
    // False as well when no ad controller exists yet.
    static bool adOnScreen() { return game::AdController::instance && game::AdController::instance->isFullScreenAdShowing(); }
};

TEST_F(PowerComboE2E, TheLoaderHoldsTheFightTheAdPaysAndTheScenesHitsLand) {
    start();
    // Taken before the cast, so the later comparison covers the whole combo. It asks only for less
    // life, leaving the exact damage free.
    const float before = life(2);
    cast();
    EXPECT_DOUBLE_EQ(timeScale(), 0.0001) << "the fight stands still while the loader waits";
    ASSERT_EQ(game.run("advance 2"), "ok");
    EXPECT_DOUBLE_EQ(timeScale(), 0.0001);
    ASSERT_TRUE(advanceUntil([&] { return adOnScreen(); }, 1.0)) << "the rewarded ad plays";
    ASSERT_TRUE(advanceUntil([&] { return game.run("exists Combo1_Power(Clone)") == "true"; }, 6.0))
        << "the ad's reward plays the power combo";
    EXPECT_TRUE(GameConstants::isRewardedPlay);
    // Thirty seconds is only an upper limit; the wait ends as soon as the scene is gone.
    ASSERT_TRUE(advanceUntil([&] { return game.run("exists Combo1_Power(Clone)") == "false"; }, 30.0));
    EXPECT_LT(life(2), before) << "the scene's hits land";
    EXPECT_DOUBLE_EQ(timeScale(), 1.0) << "the game's speed is back";
    EXPECT_TRUE(modelsShown());
    EXPECT_TRUE(controlsOn());
    EXPECT_FALSE(GameConstants::TagHandler);
    // Goes one step beyond controlsOn(): a real press has to reach the fight and pause it.
    ASSERT_EQ(game.run("press P1Start"), "ok");
    EXPECT_TRUE(advanceUntil([&] { return FightFramework::IsPaused(); }, 0.5)) << "the pause button pauses";
}

// The computer is switched back on so that there is someone who could do damage; with it off the
// check would pass without proving anything.
TEST_F(PowerComboE2E, WithTheComputerOnPlayerOneLosesNothingWhileTheAdIsOnScreen) {
    start();
    ASSERT_EQ(game.run("ai 2 on"), "ai 2 on");
    cast();
    ASSERT_TRUE(advanceUntil([&] { return adOnScreen(); }, 4.0));
    // Read once the ad is up, so a blow landed before that does not count.
    const float atRequest = life(1);
    ASSERT_TRUE(advanceUntil([&] { return !adOnScreen(); }, 10.0));
    EXPECT_FLOAT_EQ(life(1), atRequest) << "the fight stands still while the ad is on screen";
}

} // namespace
