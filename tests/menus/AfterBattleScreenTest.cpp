// The after-battle screen in a whole game process: the result by match mode as the fight leaves it
// (the bridge's result marker and the run state set the way the fight sets them), the slider's
// multiples, and the one payout each screen makes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight/FightBridgeScript.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "menus/KnockoutSummaryManager.hpp"
#include "menus/MenusTestWorld.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;
using Screen = game::DefaultVersusModeAfterBattleScreen;

// Wraps the menus' world for one fight result: a test prepares the state, calls show, then acts on
// the returned screen and moves time on. The console commands in `before` are handed to the
// world's constructor.
class AfterBattle {
public:
    explicit AfterBattle(const std::vector<std::string>& before = {}) : world(before) {}

    engine::KeyValueStore& store() { return world.eng().store(); }
    void setInt(const std::string& key, int value) { store().setInt(key, value); }
    // A key that was not stored reads as -1, so an expected -1 below means that nothing was
    // written.
    int getInt(const std::string& key) { return store().getInt(key, -1); }

    // The screen as the after-battle route shows it, through its first activation.
    engine::Handle<Screen> show(MatchMode mode, bool won) {
        // The mode and the winner's mark must be set before the screen is shown, because it works
        // out the result during its first activation. The step lets that happen, and the handle is
        // taken afterwards.
        FightFramework::matchMode = mode;
        game::FightBridgeScript::bInstance->Category = won ? "me" : "";
        FightFramework::ShowFightScreen(Screen::kTemplatePath);
        world.eng().step();
        return Screen::share;
    }

    // Looks for the name as a substring of the printed screen list; the "(Clone)" suffix marks the
    // instance made from a template.
    bool isOpen(const std::string& screen) { return world.run("screens").find(screen) != std::string::npos; }
    // The assertion needs a function returning void, which is why this gives no result back.
    void advance(double seconds) { ASSERT_EQ(world.run("advance " + std::to_string(seconds)), "ok"); }

    menus_test::MenusWorld world;
};

// A missing object counts as inactive, so these helpers can be called on fields the current mode
// leaves unset.
bool active(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }
bool active(const engine::Handle<engine::Image>& i) { return i && i->object().activeSelf(); }
// Needs a Button on the object; just the object itself may be missing.
bool interactable(const engine::Handle<engine::Object>& o) { return o && o->get<engine::Button>()->interactable; }
std::string text(const engine::Handle<engine::Text>& t) { return t ? t->text : "<none>"; }

// ---------------------------------------------------------------- results by mode

struct ModeCase {
    // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    MatchMode mode;
    bool won;
    // Runs before the screen is shown, on the new world; check runs after the payout and the
    // storage have been tested.
    std::function<void(AfterBattle&)> prepare;
    // The base reward before any multiple, 0 for a loss.
    int coins;
    std::function<void(AfterBattle&, Screen&)> check;
};

// Marks a level as won by storing its stars under the level's own key.
void completed(AfterBattle& w, int level, int stars = 3) { w.setInt(game::MapProgressManager::GetLevelKey(level), stars); }

// Sets the level being fought, the highest level reached, and three stars for the level before.
// onMapLevel(w, 4, 10) stores stars for level 3 and leaves level 4 without any, so stars found
// there later come from the screen. Level 1 has no predecessor to mark.
void onMapLevel(AfterBattle& w, int level, int maximum) {
    GameConstants::MapLevelNo = level;
    w.setInt("MaximumLevelPlayed", maximum);
    if (level > 1) completed(w, level - 1);
}

// Each row holds the state before the fight, the base coins and what the screen must have shown
// and stored.
const ModeCase kModeCases[] = {
    {"KnockoutMission1", MatchMode::KnockoutMode, true, [](AfterBattle&) { GameConstants::KOMissionNo = 1; }, 80,
     [](AfterBattle& w, Screen& s) {
         EXPECT_EQ(w.getInt("Knockout#"), 2);
         EXPECT_EQ(text(s.coinLabel), "80");
         // Three times the base reward, 3 × 80.
         EXPECT_EQ(text(s.doubleCoinLabel), "240");
         EXPECT_FALSE(w.isOpen("KnockoutEndSummary(Clone)"));
     }},
    {"KnockoutMission3AdvancesTheLadder", MatchMode::KnockoutMode, true,
     [](AfterBattle& w) {
         // The mission, the static counter and the stored counter all stand at 3, so the win moves
         // the stored one to 4.
         GameConstants::KOMissionNo = 3;
         GameConstants::KOMisions = 3;
         w.setInt("Knockout#", 3);
     },
     100, [](AfterBattle& w, Screen&) { EXPECT_EQ(w.getInt("Knockout#"), 4); }},
    {"KnockoutFinalMission", MatchMode::KnockoutMode, true, [](AfterBattle&) { GameConstants::KOMissionNo = 8; }, 100,
     [](AfterBattle& w, Screen& s) {
         EXPECT_TRUE(w.isOpen("KnockoutEndSummary(Clone)"));
         EXPECT_EQ(game::KnockoutSummaryManager::descriptionText, "Congratulations , You have completed all challenges!!!");
         EXPECT_EQ(text(s.coinLabel1x), "100");
         // Finishing the last mission stores no next one: the key was not set in this case and is
         // still missing.
         EXPECT_EQ(w.getInt("Knockout#"), -1);
     }},
    {"KnockoutLoss", MatchMode::KnockoutMode, false, [](AfterBattle&) { GameConstants::KOMissionNo = 2; }, 0,
     [](AfterBattle& w, Screen&) {
         // The ladder takes the screen's place at once, under the summary.
         EXPECT_FALSE(w.isOpen("AfterBattleScreen(Clone)"));
         EXPECT_TRUE(w.isOpen("KnockoutEndSummary(Clone)"));
         EXPECT_EQ(game::KnockoutSummaryManager::descriptionText, "Challenge failed. Better luck next time.");
         // show() left the mark empty for the loss, so "me" was put there on the way back to the
         // ladder.
         EXPECT_EQ(game::FightBridgeScript::bInstance->Category, "me");
         EXPECT_EQ(fightkit::FightFramework::matchMode, MatchMode::KnockoutMode);
     }},
    {"MapReplayOfAnOlderLevel", MatchMode::MapMode, true,
     [](AfterBattle& w) {
         // Level 4 lies below the maximum of 10, so the win stores its stars but leaves the
         // maximum alone and hides the fighter bar.
         onMapLevel(w, 4, 10);
         w.setInt("EndLevelMultiplexer", 2);
     },
     65,
     [](AfterBattle& w, Screen& s) {
         EXPECT_EQ(w.getInt(game::MapProgressManager::GetLevelKey(4)), 3);
         EXPECT_EQ(w.getInt("MaximumLevelPlayed"), 10);
         EXPECT_FALSE(active(s.playerFiller));
         EXPECT_EQ(text(s.instruction), "Level - 4 cleared");
         EXPECT_EQ(text(s.firstLevelLabel), "65");
     }},
    {"MapFrontier5To6OpensTheNextBelt", MatchMode::MapMode, true, [](AfterBattle& w) { onMapLevel(w, 5, 5); }, 15,
     [](AfterBattle& w, Screen& s) {
         // The fought level equals the maximum, so the win moves the frontier from 5 to 6, and
         // with it the episode and the current belt to 2.
         EXPECT_EQ(w.getInt("MaximumLevelPlayed"), 6);
         EXPECT_EQ(w.getInt("MaximumEpisodePlayed"), 2);
         EXPECT_EQ(w.getInt("WinCounter"), 1);
         EXPECT_TRUE(active(s.playerFiller));
         // A half-filled bar goes with a win counter of 1; when a fighter is unlocked the bar is
         // full and the counter is back at 0.
         EXPECT_FLOAT_EQ(s.fillAmount, 0.5f);
         EXPECT_EQ(w.getInt("Episode17252"), 1);
         EXPECT_EQ(GameConstants::CurrentBelt, 2);
     }},
    {"MapFrontier75To76", MatchMode::MapMode, true,
     [](AfterBattle& w) {
         onMapLevel(w, 75, 75);
         // The level still advances to 76, but the episode stays at 15, unlike the step from 5 to
         // 6.
         w.setInt("MaximumEpisodePlayed", 15);
     },
     15,
     [](AfterBattle& w, Screen&) {
         EXPECT_EQ(w.getInt("MaximumLevelPlayed"), 76);
         EXPECT_EQ(w.getInt("MaximumEpisodePlayed"), 15);
     }},
    {"MapWithEveryFighterRevealed", MatchMode::MapMode, true,
     [](AfterBattle& w) {
         onMapLevel(w, 6, 6);
         // With the counter at 22 there is no further fighter to fill the bar for: the counter
         // stays, the bar is hidden and the claim can be used at once.
         w.setInt("PlayerCounter", 22);
     },
     15,
     [](AfterBattle& w, Screen& s) {
         EXPECT_EQ(w.getInt("MaximumLevelPlayed"), 7);
         EXPECT_EQ(w.getInt("PlayerCounter"), 22);
         EXPECT_FALSE(active(s.playerFiller));
         EXPECT_TRUE(interactable(s.claim));
     }},
    {"MapFrontierUnlocksAFighter", MatchMode::MapMode, true,
     [](AfterBattle& w) {
         onMapLevel(w, 6, 6);
         w.setInt("PlayerCounter", 5);
     },
     15,
     [](AfterBattle& w, Screen& s) {
         EXPECT_EQ(w.getInt("PlayerCounter"), 6);
         EXPECT_EQ(w.getInt("WinCounter"), 0);
         EXPECT_FLOAT_EQ(s.fillAmount, 1.f);
         // While the unlock is being presented the claim buttons do not respond, so the coins
         // can't be taken at this moment.
         EXPECT_FALSE(interactable(s.claim));
         EXPECT_FALSE(interactable(s.claim2x));
     }},
    {"MapThirdRoundGivesOneOrTwoStars", MatchMode::MapMode, true,
     [](AfterBattle& w) {
         onMapLevel(w, 3, 3);
         // A win that needed the third round gives fewer than three stars. Either one or two is
         // accepted, and the stored number must match the one on the screen.
         FightFramework::fightConfig.currentRound = 3;
     },
     15,
     [](AfterBattle& w, Screen& s) {
         EXPECT_TRUE(s.stars == 1 || s.stars == 2) << s.stars;
         EXPECT_EQ(w.getInt(game::MapProgressManager::GetLevelKey(3)), s.stars);
     }},
    {"MapLoss", MatchMode::MapMode, false, [](AfterBattle& w) { onMapLevel(w, 2, 2); }, 0,
     [](AfterBattle& w, Screen& s) {
         EXPECT_TRUE(active(s.LoseMatch));
         EXPECT_TRUE(GameConstants::isMapLose);
         // Preparation marked just level 1, so the missing record shows that a loss stores no
         // stars for level 2.
         EXPECT_EQ(w.getInt(game::MapProgressManager::GetLevelKey(2)), -1);
         EXPECT_EQ(w.getInt("MaximumLevelPlayed"), 2);
         // A loss shows its own close button in place of the winner's.
         EXPECT_TRUE(active(s.cross3));
         EXPECT_FALSE(active(s.cross1));
     }},
    {"MultiplayerWin", MatchMode::MultiplayerMode, true, [](AfterBattle&) {}, 100,
     [](AfterBattle&, Screen& s) {
         EXPECT_FALSE(active(s.homeBtn));
         EXPECT_FALSE(active(s.rematchBtn));
         // The largest multiple on the slider, 4 × 100.
         EXPECT_EQ(text(s.coinLabel4x), "400");
     }},
    {"MultiplayerLoss", MatchMode::MultiplayerMode, false, [](AfterBattle&) {}, 0,
     [](AfterBattle&, Screen& s) {
         EXPECT_EQ(text(s.title), "YOU LOSE");
         EXPECT_TRUE(active(s.LoseMatch));
         EXPECT_FALSE(active(s.claim));
     }},
    {"OtherModeWonByName", MatchMode::VersusMode, true,
     [](AfterBattle& w) {
         // This mode decides by name: the stored player name equals the winner's, so the text
         // congratulates and names the loser.
         w.store().setString("tempPlayerName", "Kenji");
         game::FightBridgeScript::bInstance->winnerName = "Kenji";
         game::FightBridgeScript::bInstance->looserName = "Leon";
     },
     0, [](AfterBattle&, Screen& s) { EXPECT_EQ(text(s.instruction), "Welldone, you just smashed Leon"); }},
    {"OtherModeNameDiffers", MatchMode::VersusMode, true,
     [](AfterBattle& w) {
         w.store().setString("tempPlayerName", "Kenji");
         // Differs from the stored name in the case of one letter, and that is enough for the
         // losing text, although the case was shown with the winner's mark set.
         game::FightBridgeScript::bInstance->winnerName = "kenji";
     },
     0, [](AfterBattle&, Screen& s) { EXPECT_EQ(text(s.instruction), "Oh looser, Better luck next time"); }},
};

class AfterBattleModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(AfterBattleModes, TheResultIsStoredPaidAndOnDisk) {
    const ModeCase& c = GetParam();
    AfterBattle w;
    Screen::randomCoins = 999;  // every branch sets it
    c.prepare(w);
    // A lost knockout fight closes the screen at once for the ladder; its fields stay readable.
    const auto screen = w.show(c.mode, c.won);
    ASSERT_TRUE(screen.assigned());
    EXPECT_EQ(Screen::randomCoins, c.coins);
    // A phone that kills the game on this screen keeps the result.
    EXPECT_EQ(w.store().pendingWrites(), 0u);
    c.check(w, *screen);
}

// Takes each test's suffix from the row's name, so a failure reads as "MapLoss" instead of an
// index.
INSTANTIATE_TEST_SUITE_P(AfterBattle, AfterBattleModes, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the slider and the claims

TEST(AfterBattleSlider, APointerOnABoundGetsThatBoundsZone) {
    struct Bound {
        float x;
        int multiple;
    };
    // A bound belongs to the zone on its right. From -57.65628 up to 71.82867 the multiple is 4,
    // from there up to 176.7013 it is 3, and from 176.7013 on it is 2. On the left, -176.7013
    // already gives 3 and anything below it 2.
    for (const Bound b : {Bound{-57.65628f, 4}, {71.82867f, 3}, {-176.7013f, 3}, {176.7013f, 2}, {0.f, 4}, {-200.f, 2}})
        EXPECT_EQ(Screen::multipleAt(b.x), b.multiple) << b.x;
}

// A won map fight at the first level, 15 coins.
engine::Handle<Screen> wonMapFight(AfterBattle& w) {
    onMapLevel(w, 1, 1);
    return w.show(MatchMode::MapMode, true);
}

void pointAt(Screen& s, float x) {
    // Moves just x, which decides the multiple, and keeps the other coordinates.
    auto p = s.rewardPointer->localPosition();
    p.x = x;
    s.rewardPointer->setLocalPosition(p);
}

// Plays the ad until the screen has been paid (at most 12 s).
void watchUntilPaid(AfterBattle& w, const Screen& s) {
    // Goes in quarter seconds and stops at the payment, so calls that are due shortly after the ad
    // are still pending for the caller to check.
    for (int i = 0; i < 48 && !s.paid(); ++i) w.advance(0.25);
}

TEST(AfterBattleClaim, ATapAtFourTimesPaysFourTimesAfterTheAdAndNothingMore) {
    AfterBattle w;
    const auto s = wonMapFight(w);
    const int coins = GameConstants::getCoins();
    // Zero lies in the four-times zone, so the 15 coins become 60.
    pointAt(*s, 0.f);
    s->DoubleCoinsClicked();
    EXPECT_EQ(s->multiplier, 4);
    const auto animator = s->RewardMultiplierSlider->get<engine::Animator>();
    // The tap stops the slider at once, before the ad has paid, so the multiple can't change while
    // the ad runs.
    EXPECT_FALSE(animator->enabled());
    watchUntilPaid(w, *s);
    EXPECT_EQ(GameConstants::getCoins(), coins + 60);
    EXPECT_TRUE(s->slider);
    // Tries the other ways to a payment, including the ad's own callback called a second time;
    // with the screen already paid, none may add coins.
    s->Claim();
    s->DoubleCoinsClicked2();
    s->AfterAd();
    s->OnRematchClicked();
    EXPECT_EQ(GameConstants::getCoins(), coins + 60);
    EXPECT_FALSE(interactable(s->claim));
    EXPECT_FALSE(interactable(s->rematchBtn));
    // The slider's own calls, still due after the ad, leave it and its sound off.
    w.advance(1.5);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(s->audioSource->isPlaying());
    EXPECT_FALSE(interactable(s->claim));
}

TEST(AfterBattleClaim, GoToMenusPaysTwiceBeforeATapAndTheTapsMultipleAfterIt) {
    for (const bool tappedFirst : {false, true}) {
        // The ad's behaviour is set when the world starts, before the screen exists. Without the
        // command the ad runs to its reward.
        AfterBattle w(tappedFirst ? std::vector<std::string>{"ad rewarded close-without-reward"} : std::vector<std::string>{});
        const auto s = wonMapFight(w);
        const int coins = GameConstants::getCoins();
        if (tappedFirst) {
            // 100 lies between 71.82867 and 176.7013, the three-times zone: 3 × 15 = 45. Without a
            // tap the payment is 2 × 15 = 30.
            pointAt(*s, 100.f);
            s->DoubleCoinsClicked();
            w.advance(12);  // closed early: nothing paid
            EXPECT_EQ(GameConstants::getCoins(), coins);
            // After the unrewarded ad the slider runs and the claim responds again, but the
            // multiple of the tap is kept for the later payment.
            EXPECT_TRUE(s->RewardMultiplierSlider->get<engine::Animator>()->enabled());
            EXPECT_TRUE(interactable(s->claim));
            // Lets the following ads pay again, or GoToMenus would not earn its reward.
            ASSERT_EQ(w.world.run("ad fill"), "ok");
        }
        s->GoToMenus();
        watchUntilPaid(w, *s);
        EXPECT_EQ(GameConstants::getCoins(), coins + (tappedFirst ? 45 : 30)) << tappedFirst;
    }
}

TEST(AfterBattleClaim, APlainClaimPaysOnceAndHandsOverThreeSecondsLater) {
    AfterBattle w;
    const auto s = wonMapFight(w);
    const int coins = GameConstants::getCoins();
    // The first call pays 15 at once and marks the screen as paid; the three calls after it must
    // find that mark and add nothing.
    s->Claim();
    s->Claim();
    s->DoubleCoinsClicked2();
    s->DoubleCoinsClicked();
    EXPECT_EQ(GameConstants::getCoins(), coins + 15);
    EXPECT_EQ(w.store().pendingWrites(), 0u);
    // The payment and the leaving are separate: the coins are already saved while the hand-over
    // call is still waiting.
    EXPECT_TRUE(s->isCallPending("Collect"));
    w.advance(3.1);
    EXPECT_FALSE(s->isCallPending("Collect"));
    EXPECT_EQ(GameConstants::getCoins(), coins + 15);
}

TEST(AfterBattleClaim, ARematchPaysTheRewardOnceAndStartsTheSameFightAgain) {
    // A loss has no coins to pay, yet the rematch must reset the same state and start the fight
    // just as after a win.
    for (const bool won : {true, false}) {
        AfterBattle w;
        onMapLevel(w, 1, 1);
        const auto s = w.show(MatchMode::MultiplayerMode, won);
        EXPECT_FALSE(engine::Input::current().multiTouchEnabled());
        // Set to values other than those expected after the reset, so the checks on 1 and -1 show
        // that the rematch wrote them.
        GameConstants::whoWin = 2;
        GameConstants::RoundCounter = 2;
        const int coins = GameConstants::getCoins();
        s->OnRematchClicked();
        s->OnRematchClicked();
        s->Claim();
        EXPECT_EQ(GameConstants::getCoins(), coins + (won ? 100 : 0)) << won;
        EXPECT_EQ(GameConstants::whoWin, 1);
        EXPECT_EQ(GameConstants::RoundCounter, -1);
        // The result screen had turned multi-touch off; the fight needs it back.
        EXPECT_TRUE(engine::Input::current().multiTouchEnabled());
        // The opponent's health starts again from the configured fighter's life points.
        EXPECT_FLOAT_EQ(GameConstants::Enemy1Health, static_cast<float>(FightFramework::fightConfig.player2Character->lifePoints));
        // The loading screen is looked for after one more step, which lets the screen change take
        // effect.
        w.world.eng().step();
        EXPECT_TRUE(w.isOpen("BattleLoadingScreen(Clone)")) << w.world.run("screens");
    }
}

TEST(AfterBattleClaim, AKnockoutClaimNeverOpensTheBoard) {
    AfterBattle w;
    GameConstants::KOMissionNo = 1;
    const auto s = w.show(MatchMode::KnockoutMode, true);
    // Created after the screen is up, so just the claim and its hand-over are searched. The log is
    // checked too, since an attempt to open the board could fail and leave no screen behind.
    engine::LogCapture log;
    s->Claim();
    w.advance(3.1);
    EXPECT_FALSE(w.isOpen("HighscoreMenu"));
    EXPECT_FALSE(log.contains("HighscoreMenu"));
}

TEST(AfterBattleClaim, AVideoOfThePlainButtonPaysNothingAndLeavesOtherRewardsAlone) {
    AfterBattle w;
    const auto s = wonMapFight(w);
    const int coins = GameConstants::getCoins();
    s->WatchVideoAdsClicked();
    // As long as the time watchUntilPaid allows at most, so a reward of this ad would have arrived
    // by now.
    w.advance(12);
    EXPECT_EQ(GameConstants::getCoins(), coins);
    // The screen still counts as unpaid, so the regular claim remains open to the player.
    EXPECT_FALSE(s->paid());
}

TEST(AfterBattleClaim, HomeAfterALostVersusFightGoesToTheMainMenuRoute) {
    AfterBattle w;
    const auto s = w.show(MatchMode::VersusMode, false);
    // Cleared after the screen is shown, so MAIN_MENU at the end can only come from going home.
    game::FightBridgeScript::state = game::FightBridgeScript::MenuState::NONE;
    s->Home();
    w.advance(2);
    // The next-battle route of this mode would open nothing; the main-menu route reaches the bridge.
    EXPECT_EQ(game::FightBridgeScript::state, game::FightBridgeScript::MenuState::MAIN_MENU);
}

} // namespace
