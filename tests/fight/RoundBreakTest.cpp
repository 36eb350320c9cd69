// The round dialog and the break screens on their own templates: the best-of-three marks of the
// break screen, the dialog's advert break when the overlay template makes no object (and the
// switch that then finds no fight), the idle loop of its sequence while the game stands still, and
// the break-advert dialog's clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fight/ComboManager.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/LoadingAdOverlay.hpp"
#include "fight/RemoveBreakTimeVideoDialogListener.hpp"
#include "fight/RoundAlertDialoge.hpp"
#include "fight/midroundinterstitalpause.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterDefinition.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;
using game::midroundinterstitalpause;
using game::RoundAlertDialoge;

// ------------------------------------------------------------------ break screen

struct BreakRow {
    // Zero stands for no stored key at all, because the test writes a count only when it is
    // non-zero.
    int playerWins, enemyWins;  // stored before
    bool playerWon;
    int storedPlayer, storedEnemy;  // after; -1: the key is gone
    // State of the first-round marks once this round is counted in. They are not simply the old
    // round's picture: after 1:0 and a loss the opponent's mark is expected as a win.
    bool playerRound1Win, playerRound1Lose, enemyRound1Win, enemyRound1Lose;
};

class BreakScreenRows : public ::testing::TestWithParam<BreakRow> {};

// The row goes in through the store and the fight configuration, one spawn and one step let the
// screen do its work, and the result is read back from its child objects and the store. For {1, 0,
// true} the stored 1 becomes 2, which decides the match, so both keys must be gone; for {1, 0,
// false} the count is 1:1 and both keys stay for a third round.
TEST_P(BreakScreenRows, ShowEarlierRoundsAddThisOneAndEndTheBestOfThreeAtTwoWins) {
    const BreakRow row = GetParam();
    testing_support::TestGame game;
    auto& store = game.engine().store();
    if (row.playerWins) store.setInt("P_WINS", row.playerWins);
    if (row.enemyWins) store.setInt("E_WINS", row.enemyWins);
    auto player = std::make_shared<fightkit::FighterDefinition>();
    // The outcome reaches the screen only through the left fighter's remaining life: 40 is a win,
    // 0 a loss. The enemy's life is not set here.
    player->currentLifePoints = row.playerWon ? 40.f : 0.f;
    player->profilePictureSmall = "Portraits/Small/Left";
    auto enemy = std::make_shared<fightkit::FighterDefinition>();
    enemy->profilePictureSmall = "Portraits/Small/Right";
    // The configuration is static and must be filled before the spawn, since the screen takes its
    // portraits and the outcome from it by the end of the first step.
    fightkit::FightFramework::fightConfig.player1Character = player;
    fightkit::FightFramework::fightConfig.player2Character = enemy;

    game.engine().spawn(midroundinterstitalpause::kTemplatePath);
    game.engine().step();
    // Console answers come back as text, hence the comparison with "true". Spawned roots carry the
    // "(Clone)" suffix in their name, and the path fails without it.
    const auto active = [&](const char* name) {
        return game.run(std::string("active RoundUpScoringMenu(Clone)/") + name) == "true";
    };
    EXPECT_TRUE(midroundinterstitalpause::notfrommidround);
    // Relies on the screen being the root added last, so nothing else may be spawned between the
    // spawn above and this line.
    const auto screen = game.engine().roots().back()->get<midroundinterstitalpause>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->playerAvatarImage->sprite, "Portraits/Small/Left");
    EXPECT_EQ(screen->enemyAvatarImage->sprite, "Portraits/Small/Right");
    EXPECT_EQ(active("PlayerWin"), row.playerWon);
    EXPECT_EQ(active("EnemyLose"), row.playerWon);
    EXPECT_EQ(active("PlayerLose"), !row.playerWon);
    EXPECT_EQ(active("EnemyWin"), !row.playerWon);
    EXPECT_EQ(active("PlayerRound1Win"), row.playerRound1Win);
    EXPECT_EQ(active("PlayerRound1Lose"), row.playerRound1Lose);
    EXPECT_EQ(active("EnemyRound1Win"), row.enemyRound1Win);
    EXPECT_EQ(active("EnemyRound1Lose"), row.enemyRound1Lose);
    // Tells an absent key from a stored zero. After {0, 0, true} the loser's E_WINS must exist
    // with the value 0, although the test never wrote it.
    const auto stored = [&](const char* key) { return store.has(key) ? store.getInt(key, 0) : -1; };
    EXPECT_EQ(stored("P_WINS"), row.storedPlayer);
    EXPECT_EQ(stored("E_WINS"), row.storedEnemy);
    EXPECT_EQ(store.pendingWrites(), 0u) << "the count is saved";

    // Leaving the screen is checked one step after the call, when both the flag has dropped and
    // the object is gone.
    ASSERT_EQ(game.run("call RoundUpScoringMenu(Clone) starts"), "ok");
    game.engine().step();
    EXPECT_FALSE(midroundinterstitalpause::notfrommidround);
    EXPECT_EQ(game.run("exists RoundUpScoringMenu(Clone)"), "false");
}

INSTANTIATE_TEST_SUITE_P(
    AllRows, BreakScreenRows,
    ::testing::Values(
        // a, b, won -> stored a, b; round-1 marks: player win, player lose, enemy win, enemy lose
        BreakRow{0, 0, true, 1, 0, true, false, false, true},
        BreakRow{0, 0, false, 0, 1, false, true, true, false},
        BreakRow{1, 0, false, 1, 1, true, false, true, false},  // the opponent's lose mark turns to a win
        BreakRow{1, 0, true, -1, -1, true, false, false, true},
        BreakRow{0, 1, true, 1, 1, true, false, true, false},  // the player's lose mark turns to a win
        BreakRow{0, 1, false, -1, -1, false, true, true, false},
        BreakRow{1, 1, true, -1, -1, true, false, true, false},
        BreakRow{1, 1, false, -1, -1, true, false, true, false}));

// ------------------------------------------------------------------ round dialog

class RoundDialogTest : public ::testing::Test {
protected:
    // A failed ASSERT in here also keeps the test body from running, so the tests may use the
    // dialog handle without checking it again.
    void SetUp() override {
        // A pad whose input a knock-out switched off; no HUD, no combo manager, no fight.
        pad = game.engine().createObject("Pad");
        // Starts switched off so that an enabled pad later on can only come from the dialog giving
        // the controls back.
        pad->add<engine::TouchPad>()->setEnabled(false);
        GameConstants::ControlPadButtons = pad;
        game.engine().spawn(RoundAlertDialoge::kTemplatePath);
        game.engine().step();
        dialog = RoundAlertDialoge::Share;
        ASSERT_TRUE(dialog);
    }
    bool dialogOpen() { return game.run("exists RoundDialog(Clone)") == "true"; }
    // Declared before the handles, so they are released before the game that owns their objects is
    // torn down.
    testing_support::TestGame game;
    engine::Handle<engine::Object> pad;
    engine::Handle<RoundAlertDialoge> dialog;
};

// Follows the press frame by frame: nothing in the frame of the press, the switch in the next
// step, the dialog gone in the step after that.
TEST_F(RoundDialogTest, WithoutAnOverlayObjectTheSwitchComesOnTheNextFrameAndMakesUpNoScreens) {
    // Must come before the press, because the press is what asks for the overlay.
    game.engine().forgetTemplate(game::LoadingAdOverlay::kTemplatePath);
    engine::LogCapture log;
    ASSERT_EQ(game.run("call RoundDialog(Clone) NextRound"), "ok");
    EXPECT_FALSE(log.contains("Exception in SwitchOpponent()")) << "nothing switches in the frame of the press";
    EXPECT_TRUE(dialogOpen());
    // Exactly one step. A second one here would close the dialog as well and blur the order that
    // the test checks.
    game.engine().step();
    // The switch finds no fight to switch: it says so, keeps the one fighter and gives the controls back.
    EXPECT_TRUE(log.contains("Exception in SwitchOpponent()"));
    EXPECT_TRUE(log.contains("Default values applied after exception."));
    EXPECT_FALSE(game::DefaultBattleGUI::Share) << "no empty HUD stands in for the real one";
    EXPECT_FALSE(game::ComboManager::Share) << "no empty combo manager either";
    EXPECT_EQ(GameConstants::EnemyLife, 1);
    EXPECT_TRUE(pad->get<engine::TouchPad>()->enabled());
    game.engine().step();
    EXPECT_FALSE(dialogOpen()) << "the dialog closes after the switch";
}

// The overlay template is left in place here, so the first press opens the break and the second
// one arrives while the overlay stands.
TEST_F(RoundDialogTest, ASecondPressDuringTheBreakSwitchesNothingMore) {
    ASSERT_EQ(game.run("call RoundDialog(Clone) NextRound"), "ok");
    ASSERT_EQ(game.run("call RoundDialog(Clone) NextRound"), "ok");
    int overlays = 0;
    // Overlays are counted by the template they came from, so the result does not depend on object
    // names.
    for (const auto& root : game.engine().roots())
        if (root->templatePath() == game::LoadingAdOverlay::kTemplatePath) ++overlays;
    EXPECT_EQ(overlays, 1);
}

// Two clocks are told apart. The first 12 s run both; then the time scale of 0 stops the sequence
// while real time goes on to about 20.5 s. The jump back falls at 20 s, and since the stopped
// sequence cannot move in the half second after it, the position can be compared almost exactly.
TEST_F(RoundDialogTest, TheIdleLoopRunsOnRealTimeWhileTheGameStandsStill) {
    const auto player = game.engine().roots().back()->get<engine::SequencePlayer>();
    ASSERT_TRUE(player && player->asset) << "the dialog plays its sequence file";
    ASSERT_GT(player->duration(), RoundAlertDialoge::kLoopEvery) << "the loop point lies inside the sequence";
    game.engine().advance(12.0);
    const double before = player->time();
    // Without this the last check would prove nothing: a sequence already at the loop-back point
    // would pass with no jump.
    ASSERT_GT(before, RoundAlertDialoge::kLoopBackTo);
    game.engine().clock().setTimeScale(0.0);
    game.engine().advance(8.5);
    EXPECT_NEAR(player->time(), RoundAlertDialoge::kLoopBackTo, 1e-6) << "20 s of real time brought it back";
    EXPECT_EQ(dialog->text->text, "0") << "the count ran from 9 to 0 before the game stood still";
}

TEST_F(RoundDialogTest, TheWinnerPictureFollowsTheFirstTwoRoundsOnly) {
    for (const auto& [round, texture] : {std::pair{0, "WinAvatar/72"}, {1, "WinAvatar/73"}, {2, "WinAvatar/72"}}) {
        // Set before the spawn, because the new dialog settles its picture by the end of its first
        // step.
        GameConstants::RoundCounter = round;
        // The template shows the first round's picture; a later round leaves it so.
        game.engine().spawn(RoundAlertDialoge::kTemplatePath);
        game.engine().step();
        // Read through Share and not through the fixture's handle, which was taken before the loop
        // and belongs to an earlier dialog.
        EXPECT_EQ(RoundAlertDialoge::Share->roundUp->material->mainTexture, texture) << "round counter " << round;
    }
}

// ------------------------------------------------------------------ break-advert dialog

TEST(BreakAdvertDialog, ScalesInOnRealTimeStandsTheGameStillAndAlwaysLetsItGo) {
    // Half speed separates the two clocks. After 0.65 s of real time only 0.325 s of game time has
    // passed, so the box is fully scaled but the advert has not come. After 1.35 s the game clock
    // stands at 0.675 s, past the 0.6 s wait, and the advert is there.
    testing_support::TestGame game;
    const auto root = game.engine().spawn(game::RemoveBreakTimeVideoDialogListener::kTemplatePath);
    game.engine().step();
    auto& clock = game.engine().clock();
    clock.setTimeScale(0.5);
    game.engine().advance(0.65);
    EXPECT_EQ(game.run("exists Loadingad(Clone)"), "false") << "its call waits 0.6 s of game time";
    EXPECT_NEAR(root->findDescendant("AlertBoxBody")->localScale().x, 1.f, 1e-4f) << "the box is in after 0.6 s of real time";
    game.engine().advance(0.7);
    EXPECT_EQ(game.run("exists Loadingad(Clone)"), "true");
    EXPECT_EQ(clock.timeScale(), 0.0);
    // Another screen takes the dialog away: the game runs again all the same.
    root->destroy();
    // The step lets the destruction take effect. The scale then becomes 1, not the 0.5 that was
    // set before the dialog stopped the game.
    game.engine().step();
    EXPECT_EQ(clock.timeScale(), 1.0);
}

} // namespace
