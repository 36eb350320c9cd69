// The platform jumper's screens: what the summary shows, its one payout whichever way out the
// player takes (claim, next, the double reward, play again), pause, home, the sound switch and
// the tints.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "minigames/SoundManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/ControllerScript.hpp"
#include "state/MapProgressManager.hpp"
#include "JumperWorld.hpp"

namespace {

using game::GameConstants;
using game::GameUI;
using jumper_test::JumperWorld;

// Each test plays a tower to a chosen score through `dieAfter`, then calls the `GameUI` methods
// directly instead of clicking the buttons, and looks at what is left behind. Coins, the level
// counter, the hurt flag and the match mode are static, so every loop case builds its own
// `JumperWorld` to start from known values. A way out has two stages: the press settles the payout
// and locks the buttons, and after that, at once or some seconds later, the jumper and its finish
// platform go and a menu stands in their place. Tests therefore check the coins right after the
// press and often again once the jumper is gone.
constexpr int kCoins = 100;  // a new player's coins

// True only when all four buttons are locked. A false result means at least one is still usable,
// not that all of them are.
bool summaryLocked(const GameUI& ui) {
    for (const auto* b : {&ui.claimBtn, &ui.claim2xBtn, &ui.nextBtn, &ui.playAgainBtn})
        if ((*b)->interactable) return false;
    return true;
}

int coins() { return GameConstants::getCoins(); }

TEST(JumperSummary, AGameOverShowsTheScoreItsTripleTheStoredBestAndTheFighter) {
    JumperWorld w;
    // Written after the jumper has opened but before the death, so the summary has to read the
    // stored best late. The score of 3 stays below it, and the two 9s checked below have different
    // sources: 3 x 3 for the triple, the store for the best.
    w.eng().store().setInt("Highscore", 9);
    // Rings count from 0 at the top, so ring 3 is the bad one: rings 0, 1 and 2 are smashed for a
    // score of 3.
    w.dieAfter(3);
    EXPECT_EQ(w.ui->claimText->text, "3");
    EXPECT_EQ(w.ui->claim2xText->text, "9");
    EXPECT_EQ(w.ui->gameOverScoreText->text, "3");
    EXPECT_EQ(w.ui->gameOverBestText->text, "9");
    EXPECT_EQ(w.ui->summaryPlayerImage->sprite, "CharacterAvatar/1");
    EXPECT_TRUE(w.shown(w.ui->gameOverUI));
    EXPECT_FALSE(w.shown(w.ui->finishUI));
    EXPECT_FALSE(w.shown(w.ball->myParticle2));
}

// The pointer to member lets one test body take several ways out. Calling the method skips the
// button's own `interactable` check, so the method itself has to refuse a second press.
struct WayOut {
    const char* name;
    void (GameUI::*press)();
    int levelAfter;  // the level counter once the jumper has gone
    double gone;     // seconds until the jumper has gone
};

TEST(JumperSummary, ClaimAndNextPayTheScoreOnceLockEveryButtonAndLeaveForTheMainMenu) {
    // Both pay the same but part afterwards: `Claim` keeps the counter at the level played, 2, and
    // takes 3 s to go, while `NextBtn` leaves it at 80 and goes at once.
    for (const WayOut& c : {WayOut{"Claim", &GameUI::Claim, 2, 3.0}, WayOut{"NextBtn", &GameUI::NextBtn, 80, 0.0}}) {
        SCOPED_TRACE(c.name);
        JumperWorld w;
        w.dieAfter(3);
        ((*w.ui).*c.press)();
        EXPECT_EQ(coins(), kCoins + 3);
        EXPECT_TRUE(summaryLocked(*w.ui));
        // Locked buttons reached anyway do nothing.
        w.ui->Claim();
        w.ui->NextBtn();
        w.ui->ClickPlayAgain();
        w.ui->Claim2x();
        EXPECT_EQ(coins(), kCoins + 3);
        // `Claim2x` came after the lock, so it must not even ask for an ad; a late reward could
        // otherwise pay a second time.
        EXPECT_FALSE(game::PluginCallBacksManager::isWaitingForAd());
        w.advance(c.gone + 0.1);
        EXPECT_FALSE(w.root->isAlive());
        EXPECT_FALSE(w.eng().find("LastPlatform(Clone)"));
        EXPECT_TRUE(w.eng().find("MainMenu(Clone)"));
        EXPECT_EQ(GameConstants::hyperModeLevelNum, c.levelAfter);
        // Checked again after leaving, because a payout tied to the jumper's removal would not
        // show in the checks made at the press.
        EXPECT_EQ(coins(), kCoins + 3);
    }
}

TEST(JumperSummary, TheClaimClearsTheHurtLockAndOpensTheMainMenuHalfASecondBeforeTheJumperGoes) {
    JumperWorld w;
    w.dieAfter(1);
    // The death has to have set the flag, or finding it false after the claim would prove nothing.
    ASSERT_TRUE(GameConstants::isPlayerHurts);
    w.ui->Claim();
    EXPECT_FALSE(GameConstants::isPlayerHurts);
    // At 2.6 s the menu is already there and the jumper still alive; 0.5 s more makes 3.1 s, just
    // past the jumper's 3 s.
    w.advance(2.6);
    EXPECT_TRUE(w.eng().find("MainMenu(Clone)"));
    EXPECT_TRUE(w.root->isAlive());
    w.advance(0.5);
    EXPECT_FALSE(w.root->isAlive());
}

TEST(JumperSummary, TheDoubleRewardPaysThreeTimesTheScoreOnceAndItsReturnPaysNothing) {
    // Replaces the default `ad nofill`, so that the rewarded ad can be granted.
    JumperWorld w(2, {"ad rewarded fill"});
    w.dieAfter(4);
    w.ui->Claim2x();
    // Waits for the ad to finish, for 15 s of game time at most (60 x 0.25). If it never does, the
    // coin check below fails instead of the test hanging.
    for (int i = 0; i < 60 && game::PluginCallBacksManager::isWaitingForAd(); ++i) w.advance(0.25);
    EXPECT_EQ(coins(), kCoins + 12);
    EXPECT_TRUE(summaryLocked(*w.ui));
    w.ui->Claim();
    w.ui->NextBtn();
    // Calls the reward's entry point itself, past any button, so the guard against paying twice
    // has to hold there too. The total stays at 100 + 3 x 4 = 112.
    game::PluginCallBacksManager::DoubleCoinsMiniGame1();  // a second grant of the same ad
    EXPECT_EQ(coins(), kCoins + 12);
    w.advance(3.5);
    EXPECT_FALSE(w.root->isAlive());
    EXPECT_FALSE(w.eng().find("LastPlatform(Clone)"));
    EXPECT_TRUE(w.eng().find("MainMenu(Clone)"));
    EXPECT_EQ(GameConstants::hyperModeLevelNum, 80);
    EXPECT_EQ(coins(), kCoins + 12);
}

TEST(JumperSummary, WithoutARewardedAdNothingIsPaidAndTheSummaryStaysUsable) {
    // The default world runs with `ad nofill`, so the request ends without a reward.
    JumperWorld w;
    w.dieAfter(2);
    w.ui->Claim2x();
    w.advance(1);
    EXPECT_EQ(coins(), kCoins);
    EXPECT_TRUE(w.ui->claimBtn->interactable);
    // The failed request must not use up the single payout: the plain claim still adds the score
    // of 2.
    w.ui->Claim();
    EXPECT_EQ(coins(), kCoins + 2);
}

TEST(JumperSummary, PlayAgainPaysNothingAndOpensTheNextLevelsTower) {
    JumperWorld w;
    w.dieAfter(2);
    w.ui->ClickPlayAgain();
    // Playing again takes the same lock as the paying buttons, so a claim after it adds nothing.
    w.ui->Claim();
    EXPECT_EQ(coins(), kCoins);
    EXPECT_EQ(GameConstants::hyperModeLevelNum, 3);
    // One frame is enough for the old jumper to go and the new one to be found.
    w.eng().step();
    EXPECT_FALSE(w.root->isAlive());
    const auto again = w.eng().find("HyperModeManagerMain(Clone)");
    ASSERT_TRUE(again);
    const auto tower = again->getInChildren<game::Platforms>(true);
    // The count tells the towers apart: level 2 has 18 rings, level 3 has 20.
    EXPECT_EQ(tower->object().childCount(), 20u);
    EXPECT_FALSE(GameConstants::isPlayerHurts);
    // Counts the roots because `find` would be content with one match and would not reveal a
    // leftover finish platform beside the new one.
    int finishes = 0;
    for (const auto& r : w.eng().roots()) finishes += r->name() == "LastPlatform(Clone)" ? 1 : 0;
    EXPECT_EQ(finishes, 1) << "the old finish platform went with the old tower";
    EXPECT_EQ(again->getInChildren<game::MyPlayer>(true)->playerState, game::MyPlayer::PlayerState::Play);
}

TEST(JumperScreens, PauseKeepsTheBallMovingAndHomeLeavesByTheModesRoute) {
    for (const bool map : {false, true}) {
        SCOPED_TRACE(map ? "map mode" : "other modes");
        JumperWorld w;
        // Set once the jumper is open: the way home depends on the mode at the time of leaving.
        fightkit::FightFramework::matchMode = map ? fightkit::MatchMode::MapMode : fightkit::MatchMode::VersusMode;
        // In map mode, home takes both episode numbers from this stored maximum, hence the two 3s
        // below.
        w.eng().store().setInt("MaximumEpisodePlayed", 3);
        w.ui->OnPauseButton();
        EXPECT_TRUE(w.shown(w.ui->pauseMenuUI));
        const float before = w.height();
        w.advance(0.5);
        EXPECT_NE(w.height(), before) << "time runs under the pause menu";
        w.ui->OnContinueButton();
        EXPECT_FALSE(w.shown(w.ui->pauseMenuUI));
        w.ui->OnHomeButton();
        w.eng().step();
        w.eng().step();
        EXPECT_FALSE(w.root->isAlive());
        EXPECT_FALSE(w.eng().find("LastPlatform(Clone)"));
        if (map) {
            EXPECT_EQ(game::MapProgressManager::Episode, 3);
            EXPECT_EQ(GameConstants::EpisodeNumber, 3);
            EXPECT_TRUE(w.eng().find("PlayerProfileMenuDublicate(Clone)"));
        } else {
            EXPECT_TRUE(w.eng().find("MainMenu(Clone)"));
        }
    }
}

TEST(JumperScreens, TheSoundSwitchStartsFromTheGamesAndItsButtonFlipsItForThisRunOnly) {
    for (const bool gameSound : {true, false}) {
        SCOPED_TRACE(gameSound ? "sound on" : "sound off");
        JumperWorld w;
        // The first jumper has already opened by now, so the new setting is checked on the one
        // that `ClickPlayAgain` opens.
        game::ControllerScript::toggleSoundOnOff(gameSound);
        w.ui->ClickPlayAgain();
        w.eng().step();
        w.eng().step();
        const auto ui = GameUI::instance;
        // Makes sure the instance is the new run's screen; the old one would have started from the
        // earlier setting.
        ASSERT_TRUE(ui && ui.get() != w.ui.get());
        EXPECT_EQ(game::SoundManager::instance->_soundPlay, gameSound);
        EXPECT_EQ(ui->soundOnImg->activeSelf(), gameSound);
        EXPECT_EQ(ui->soundOffImg->activeSelf(), !gameSound);
        ui->Settings();  // the sound button sits in the settings' row
        EXPECT_EQ(ui->soundButton->click(), engine::ClickResult::Clicked);
        EXPECT_EQ(game::SoundManager::instance->_soundPlay, !gameSound);
        EXPECT_EQ(game::ControllerScript::isSoundOn(), gameSound) << "the game's switch stays";
        EXPECT_EQ(ui->soundOnImg->activeSelf(), gameSound) << "the icon shows the switch at the start only";
    }
}

TEST(JumperScreens, TheBarsAndLevelMarksTakeTheBallsColourAndShowTheLevels) {
    JumperWorld w(5);
    const engine::Color ball = w.ball->object().get<engine::Renderer>()->material->color;
    EXPECT_EQ(w.spawner->plateMaterial->color, ball);
    EXPECT_EQ(w.ui->currentLevelImg->color, ball);
    EXPECT_EQ(w.ui->nextLevelImg->color, ball);
    // The expected fill is not clamped: a channel of 0.7 becomes 1.2, and alpha is 2 whatever the
    // ball's own alpha.
    EXPECT_EQ(w.ui->levelSliderFill->color, (engine::Color{ball.r + 0.5f, ball.g + 0.5f, ball.b + 0.5f, 2.f}));
    EXPECT_EQ(w.ui->currentLevelText->text, "5");
    EXPECT_EQ(w.ui->nextLevelText->text, "6");
    EXPECT_TRUE(w.shown(w.ui->loadingMenu));
    // The loading screen covers the start of the run and must be gone by 7.1 s.
    w.advance(7.1);
    EXPECT_FALSE(w.shown(w.ui->loadingMenu));
}

} // namespace

namespace {

TEST(JumperAfterBattle, ARunAfterAMapFightBuildsTheEpisodesRingSetAndLeavesForTheEpisodeMenu) {
    // Differs from the normal way out in what `NextBtn` pays: nothing here, while `Claim` still
    // pays the score of 2.
    struct Case {
        const char* name;
        void (GameUI::*press)();
        int paid;
        double gone;
    };
    for (const Case c : {Case{"Claim", &GameUI::Claim, 2, 3.0}, Case{"NextBtn", &GameUI::NextBtn, 0, 0.0}}) {
        SCOPED_TRACE(c.name);
        // The store and the flag are set before the jumper opens because the rings are chosen
        // while it is being built. `w` does not exist yet at that point, so the lambda goes
        // through `Engine::current()`.
        JumperWorld w(2, {"ad nofill"}, [] {
            engine::Engine::current().store().setInt("MaximumEpisodePlayed", 5);
            GameConstants::isHyperAfterBattle = true;
        });
        // Set 2 starts at index 2 x `kRingsPerSet` of the full list; a stored maximum episode of 5
        // selects it.
        for (std::size_t j = 0; j < game::LevelSpawner::kRingsPerSet; ++j)
            EXPECT_EQ(w.spawner->selectedPlatforms[j], w.spawner->allPlatforms[2 * game::LevelSpawner::kRingsPerSet + j]) << "set 2";
        w.dieAfter(2);
        game::MapProgressManager::Episode = 5;
        ((*w.ui).*c.press)();
        EXPECT_EQ(coins(), kCoins + c.paid);
        // Either way out moves the episode on from 5 to 6 and clears the flag at the press, before
        // any time has passed.
        EXPECT_EQ(game::MapProgressManager::Episode, 6);
        EXPECT_FALSE(GameConstants::isHyperAfterBattle);
        w.advance(c.gone + 0.1);
        EXPECT_FALSE(w.root->isAlive());
        EXPECT_FALSE(w.eng().find("LastPlatform(Clone)"));
        EXPECT_TRUE(w.eng().find("PlayerProfileMenuDublicate(Clone)"));
        EXPECT_EQ(coins(), kCoins + c.paid);
    }
}

TEST(JumperAfterBattle, TheRingSetFollowsTheHighestEpisode) {
    // Episodes 1 and 3 share set 0, then 4, 5 and 6 each move up one set, and 9 shows that the
    // number stays at 3 beyond that.
    for (const auto [episode, set] : {std::pair{1, 0}, std::pair{3, 0}, std::pair{4, 1}, std::pair{5, 2}, std::pair{6, 3}, std::pair{9, 3}})
        EXPECT_EQ(game::LevelSpawner::setForEpisode(episode), set) << "episode " << episode;
}

} // namespace
