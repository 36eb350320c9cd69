// The mode selection as the main menu opens it: its locks on stored progress, the first-play
// hint, each mode's way on (or the unlock offer), the fake search and the endless run's set-up; the
// knockout ladder's headline and rungs; the dialog between knockout fights.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/AlertDialogManager.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/KnockoutManager.hpp"
#include "menus/ModeSelectionMenuListener.hpp"
#include "menus/SuddenDeathTournamentScript.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Handle;
using fightkit::FightFramework;
using fightkit::MatchMode;
using game::FightBridgeScript;
using game::GameConstants;
using game::ModeSelectionMenuListener;
using game::SuddenDeathTournamentScript;

// A returning player's game on the main menu, with the stored values `before` writes first.
class ModesGame {
public:
    // The stored values go in before startToMenu, so whatever the game reads while starting
    // already sees them. FirstPlay is written first, which lets a test's own `before` overwrite
    // the 4.
    explicit ModesGame(const std::function<void(engine::KeyValueStore&)>& before = {}) {
        store().setInt("FirstPlay", 4);
        if (before) before(store());
        game_.startToMenu();
    }
    engine::Engine& engine() { return game_.engine(); }
    engine::KeyValueStore& store() { return game_.engine().store(); }
    std::string run(const std::string& line) { return game_.run(line); }

    // The mode selection as the main menu's play button opens it, after its first frame.
    Handle<ModeSelectionMenuListener> openModes() {
        // These checks are EXPECTs because a function that returns a value cannot use ASSERT. A
        // failed opening therefore carries on to the return, and a test that depends on the screen
        // checks the handle itself.
        EXPECT_EQ(run("call MainMenu(Clone) GotoModeSelectionMenu"), "ok");
        EXPECT_EQ(run("frames 1"), "ok");
        return ModeSelectionMenuListener::share;
    }
    // Spawns the ladder directly instead of going through the mode selection, so the main menu
    // stays open underneath and still appears in the `screens` answer. The handle is empty when
    // the spawn gave no object.
    Handle<SuddenDeathTournamentScript> openLadder() {
        auto root = engine().spawn(SuddenDeathTournamentScript::kTemplatePath);
        EXPECT_EQ(run("frames 1"), "ok");
        return root ? root->get<SuddenDeathTournamentScript>() : Handle<SuddenDeathTournamentScript>{};
    }
    // A handle can outlive its object, and an object already marked for destruction can still be
    // there, so a screen counts as open only when all three checks pass.
    bool modesOpen() {
        const auto s = ModeSelectionMenuListener::share;
        return s && s->hasObject() && !s->object().isDestroyPending();
    }

private:
    testing_support::TestGame game_;
};

// ---------------------------------------------------------------- start steps

TEST(ModeSelectionStart, LocksShowWhatIsStillLockedAndTheBeltPurchaseOpensAllBehindThem) {
    // The ints are the stored values to write. The arrays are the expected results in the order
    // knockout, arcade, multiplayer: `locks` is whether a badge shows, `open` is whether the mode
    // can be entered.
    struct Case {
        const char* name;
        int knockout, arcade, multiplayer, episode, beltPurchase;
        bool locks[3];
        bool purchaseButton, open[3];
    };
    // The two episode rows fix the limit: 7 opens multiplayer and takes its badge away, 6 does
    // not. The belt row shows that badges and entry are decided apart: with only BeltInAppStatus
    // at 1 all three modes are open, yet every badge and the purchase button still show. The
    // button goes only in the row where all three mode flags are 1.
    const Case cases[] = {
        {"fresh", 0, 0, 0, 1, 0, {true, true, true}, true, {false, false, false}},
        {"arcade unlocked", 0, 1, 0, 1, 0, {true, false, true}, true, {false, true, false}},
        {"all three", 1, 1, 1, 1, 0, {false, false, false}, false, {true, true, true}},
        {"past episode 6", 0, 0, 0, 7, 0, {true, true, false}, true, {false, false, true}},
        {"episode 6", 0, 0, 0, 6, 0, {true, true, true}, true, {false, false, false}},
        {"belt purchase", 0, 0, 0, 1, 1, {true, true, true}, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a game of its own, so no flag carries over. ArcadeScore is 12 in every
        // row, which leaves the label's visibility to depend on the arcade flag and not on there
        // being a score.
        ModesGame g([&](engine::KeyValueStore& s) {
            s.setInt("UnlockedModeKnockout", c.knockout);
            s.setInt("UnlockedArcade", c.arcade);
            s.setInt("UnlockedModeMultiplayer", c.multiplayer);
            s.setInt("MaximumEpisodePlayed", c.episode);
            s.setInt("BeltInAppStatus", c.beltPurchase);
            s.setInt("ArcadeScore", 12);
        });
        const auto screen = g.openModes();
        ASSERT_TRUE(screen);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->locks[static_cast<std::size_t>(i)]->activeSelf(), c.locks[i]) << "lock " << i;
        EXPECT_EQ(screen->InAppBtn->activeSelf(), c.purchaseButton);
        // The label follows the stored UnlockedArcade flag rather than arcadeOpen(): in the belt
        // row the mode is open but the label stays hidden.
        EXPECT_EQ(screen->highscore->object().activeSelf(), c.arcade == 1);
        if (c.arcade == 1) {
            EXPECT_EQ(screen->highscore->text, "Highest Score: 12");
        }
        EXPECT_EQ(ModeSelectionMenuListener::knockoutOpen(), c.open[0]);
        EXPECT_EQ(ModeSelectionMenuListener::arcadeOpen(), c.open[1]);
        EXPECT_EQ(ModeSelectionMenuListener::multiplayerOpen(), c.open[2]);
    }
}

TEST(ModeSelectionStart, RightAfterTheTutorialFightOnlyTheMapButtonWorks) {
    // Knockout is stored as unlocked so that the refused click further down can only come from the
    // tutorial state, not from a locked mode.
    ModesGame g([](engine::KeyValueStore& s) { s.setInt("UnlockedModeKnockout", 1); });
    // Written after the start on purpose: the main menu comes up with FirstPlay at 4, and only the
    // mode selection opened next sees the 1.
    g.store().setInt("FirstPlay", 1);
    const auto screen = g.openModes();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->tutorialImage->enabled());
    EXPECT_TRUE(screen->tutorialPointer->activeInHierarchy());
    // The driver answers a click that has no effect with a text containing "did nothing"; only
    // that part is matched, so the rest of the answer may change freely.
    EXPECT_NE(g.run("click ModeSelectionMenu(Clone)/KnockoutButton").find("did nothing"), std::string::npos);
    EXPECT_TRUE(screen->mapModeBtton->get<engine::Button>()->interactable);
    EXPECT_TRUE(g.modesOpen());
}

// ---------------------------------------------------------------- the map

TEST(ModeSelectionMap, WithoutTheLevelListTheScreenStaysAndSaysSo) {
    ModesGame g;
    // Has to happen before the click, because the map operation looks the template up by this path
    // when it runs.
    g.engine().forgetTemplate("Menus/LevelsMenuScreen");
    g.openModes();
    // Created only once the screen is open, so the message looked for below belongs to the map
    // click and not to the opening.
    engine::LogCapture log;
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) OnMapMenuClick"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_TRUE(g.modesOpen());
    EXPECT_TRUE(log.contains("\"Menus/LevelsMenuScreen\" is not there yet"));
    EXPECT_EQ(g.run("screens"), "ModeSelectionMenu(Clone)");
    EXPECT_EQ(FightBridgeScript::state, FightBridgeScript::MenuState::MAIN_MENU) << "nothing is set up for a map never opened";
}

TEST(ModeSelectionMap, TheLevelListOpensInsideTheHeaderBehindTheStoryLoading) {
    ModesGame g;
    // A bare root is enough here, since the test looks at where the list is placed and not at what
    // it holds. Registering it before the click is what turns the refusal of the previous test
    // into an opening.
    engine::registerScreen(g.engine(), "Menus/LevelsMenuScreen", [](engine::Object& root) { engine::screenRoot(root, 10); });
    const auto screen = g.openModes();
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) OnMapMenuClick"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_FALSE(g.modesOpen());
    // LevelsMenu is read through the handle taken before the click, at a point where the mode
    // selection itself has already closed.
    ASSERT_TRUE(screen->LevelsMenu);
    const auto header = game::HeaderMenuListener::Share;
    // The list hangs under the header's first child, not under the header's own object. The scale
    // check catches a size changed by moving it to that parent.
    EXPECT_EQ(screen->LevelsMenu->parent(), header->object().child(0));
    EXPECT_EQ(screen->LevelsMenu->localScale().x, 1.f);
    EXPECT_EQ(FightBridgeScript::state, FightBridgeScript::MenuState::MAP_MENU);
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::MAP);
    EXPECT_EQ(FightFramework::matchMode, MatchMode::MapMode);
    // In a map fight the second player belongs to the computer.
    EXPECT_TRUE(FightFramework::IsAiControlled(2));
    EXPECT_NE(g.run("screens").find("LoadingMenuStory(Clone)"), std::string::npos);
}

// ---------------------------------------------------------------- the locked modes and the search

TEST(ModeSelectionLocked, ALockedModeOpensTheUnlockOfferForItsOwnFlag) {
    struct Case {
        const char* operation;
        bool ko, arcade, multiplayer;
    };
    // No unlock flag is stored, so each operation meets a locked mode. Exactly one of the three
    // mode flags may be set afterwards, as it tells the shared dialog which mode is on offer.
    const Case cases[] = {
        {"OnKnockoutModeClick", true, false, false},
        {"OnArcadeModeClick", false, true, false},
        {"MultiplayerMode", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        ModesGame g;
        g.openModes();
        ASSERT_EQ(g.run(std::string("call ModeSelectionMenu(Clone) ") + c.operation), "ok");
        EXPECT_EQ(GameConstants::koMode, c.ko);
        EXPECT_EQ(GameConstants::arcadeMode, c.arcade);
        EXPECT_EQ(GameConstants::multiPlayerMode, c.multiplayer);
        EXPECT_EQ(g.run("screens"), "ModeSelectionMenu(Clone), AlertDialog(Clone)");
        EXPECT_EQ(g.run("text AlertDialog(Clone)/AlertBoxBody/UnlockEpisode/AdButton/Label"), "2");
        EXPECT_FALSE(ModeSelectionMenuListener::unlockMode) << "the offer took the tap";
    }
}

TEST(ModeSelectionSearch, TheSearchEndsOnTheVersusScreenAndTheCancelCallsItOff) {
    // With the flag stored, MultiplayerMode starts the search; without it the same call would open
    // the unlock offer.
    ModesGame g([](engine::KeyValueStore& s) { s.setInt("UnlockedModeMultiplayer", 1); });
    const auto screen = g.openModes();
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) MultiplayerMode"), "ok");
    EXPECT_TRUE(screen->multiPlayerPenalParent->activeSelf());
    // The cancel comes 2 seconds into a search of about 5. The 6 seconds advanced after it reach
    // well past the point where the search would have ended, so a timer that survived the cancel
    // would show up as a versus screen.
    ASSERT_EQ(g.run("advance 2"), "ok");
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) CancelFight"), "ok");
    EXPECT_FALSE(screen->multiPlayerPenalParent->activeSelf());
    EXPECT_EQ(g.run("text AlertDialog(Clone)/AlertBoxBody/Description"), "Check your internet");
    EXPECT_EQ(g.run("active AlertDialog(Clone)/AlertBoxBody/VideoIcon"), "true");
    // The notice has to be closed first, or it would still be listed in the `screens` answer
    // checked below.
    ASSERT_EQ(g.run("call AlertDialog(Clone) okButtonClicked"), "ok");
    ASSERT_EQ(g.run("advance 6"), "ok");
    EXPECT_EQ(g.run("screens"), "ModeSelectionMenu(Clone)") << "a called-off search opens nothing";

    // The second search shows that a cancel leaves the screen able to search again. It also
    // brackets the length: still open at 4.9 seconds, over at 5.1.
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) MultiplayerMode"), "ok");
    ASSERT_EQ(g.run("advance 4.9"), "ok");
    EXPECT_TRUE(g.modesOpen());
    ASSERT_EQ(g.run("advance 0.2"), "ok");
    EXPECT_FALSE(g.modesOpen());
    EXPECT_EQ(g.run("screens"), "VersusMenu(Clone)");
    EXPECT_EQ(FightFramework::matchMode, MatchMode::MultiplayerMode);
}

TEST(ModeSelectionLocked, TheEndlessRunBoughtWithCoinsShowsItsBestScoreFromZero) {
    // The balance equals the price, as the 0 left afterwards shows. No ArcadeScore is stored, so
    // the label has to fall back to 0.
    ModesGame g([](engine::KeyValueStore& s) { s.setInt("COINS_KEY", 1000); });
    const auto screen = g.openModes();
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) OnArcadeModeClick"), "ok");
    ASSERT_EQ(g.run("call AlertDialog(Clone) unlockModeCoins"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(g.run("get int UnlockedArcade"), "1");
    EXPECT_EQ(g.run("get int COINS_KEY"), "0");
    // The same screen is still open, so badge and label must be refreshed by the unlock itself and
    // not by a new opening.
    EXPECT_FALSE(screen->locks[1]->activeSelf());
    EXPECT_TRUE(screen->highscore->object().activeSelf());
    EXPECT_EQ(screen->highscore->text, "Highest Score: 0");
    // The click on the locked mode set this flag for the offer; it has to be cleared once the
    // unlock is done, and the run does not start by itself.
    EXPECT_FALSE(GameConstants::arcadeMode);
    EXPECT_EQ(g.run("screens"), "ModeSelectionMenu(Clone)");
}

// The product table grants the modes; the screen still open drops its button and locks.
TEST(ModeSelectionPurchase, BuyingAllModesStoresTheFlagsAndClearsTheScreen) {
    ModesGame g;
    const auto screen = g.openModes();
    EXPECT_NE(screen->InAppPriceTxt->text.find("USD"), std::string::npos) << "the button shows its price: " << screen->InAppPriceTxt->text;
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) UnlockAllModes"), "ok");
    // The purchase does not finish inside the call, so time has to pass before the stored flags
    // are read.
    ASSERT_EQ(g.run("advance 3"), "ok");
    for (const char* key : {"BeltInAppStatus", "UnlockedModeKnockout", "UnlockedArcade", "UnlockedModeMultiplayer"})
        EXPECT_EQ(g.run(std::string("get int ") + key), "1") << key;
    EXPECT_FALSE(screen->InAppBtn->activeSelf());
    // Unlike the row of the first test with BeltInAppStatus alone, the purchase stores the three
    // mode flags as well, and that is why the badges go here.
    for (const auto& lock : screen->locks) EXPECT_FALSE(lock->activeSelf());
}

// ---------------------------------------------------------------- the endless run

TEST(ModeSelectionArcade, TheRunStartsAgainstTheFirstOpponentWithItsCameraAndFlags) {
    ModesGame g([](engine::KeyValueStore& s) { s.setInt("UnlockedArcade", 1); });
    g.openModes();
    // Both are set to true beforehand so that the false checks below prove a reset; otherwise they
    // could pass on values that were false anyway.
    GameConstants::PlayerSwitch = true;
    GameConstants::isfirstTime = true;
    ASSERT_EQ(g.run("call ModeSelectionMenu(Clone) OnArcadeModeClick"), "ok");
    // Everything up to the camera is checked before another frame runs, so the set-up must be
    // complete when the call returns. Only the closing of the screen is given a frame.
    EXPECT_EQ(FightFramework::matchMode, MatchMode::MultiEnimies);
    EXPECT_EQ(FightBridgeScript::bInstance->enemyIndex, 1);
    // The opponent is read at index 1, the same number as enemyIndex, and lifePointsUpdate holds
    // the same 500 as a float.
    EXPECT_EQ(FightFramework::fightConfig.opponents[1]->lifePoints, 500);
    EXPECT_EQ(GameConstants::lifePointsUpdate, 500.f);
    EXPECT_EQ(GameConstants::RoundCounter, 3);
    EXPECT_EQ(GameConstants::CardIndex, 0);
    EXPECT_TRUE(GameConstants::comboGet);
    EXPECT_TRUE(GameConstants::PLayer1Back);
    EXPECT_FALSE(GameConstants::PlayerSwitch);
    EXPECT_FALSE(GameConstants::isfirstTime);
    const auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->fieldOfView, 20.f);
    EXPECT_EQ(camera->nearClipPlane, 0.01f);
    // The angle is expected back as it was set, -50, and not wrapped round to 310.
    EXPECT_EQ(camera->object().localEulerAngles().x, -50.f);
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_FALSE(g.modesOpen());
    EXPECT_FALSE(game::HeaderMenuListener::Share->object().activeSelf());
    // Counting instead of naming a stage keeps the test independent of which one the run picks; it
    // only demands that exactly one is on.
    int stagesOn = 0;
    for (const auto& stage : game::HeaderMenuListener::Share->stages) stagesOn += stage->activeSelf() ? 1 : 0;
    EXPECT_EQ(stagesOn, 1);
}

// ---------------------------------------------------------------- the knockout ladder

TEST(KnockoutLadder, TheHeadlineAndTheOpenRungsFollowTheStoredNumber) {
    struct Case {
        const char* name;
        int stored;  // -1: never stored
        const char* headline;
        int openRungs;
    };
    // Open rungs are the stored number plus one, held at 7: absent gives 1, 6 gives 7, and 7 and 9
    // stay at 7. The headline has three ranges: below 7, exactly 7, and above 7.
    const Case cases[] = {
        {"absent", -1, "Knockout all enemies.", 1},
        {"six won", 6, "Knockout all enemies.", 7},
        {"all seven won", 7, "Congratulations!!!\n You knocked out all rivals.", 7},
        {"past the ladder", 9, "You are knocked out !!!", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModesGame g([&](engine::KeyValueStore& s) {
            // For -1 nothing is written, so the ladder meets a missing key and not a stored 0.
            if (c.stored >= 0) s.setInt("Knockout#", c.stored);
        });
        const auto ladder = g.openLadder();
        ASSERT_TRUE(ladder);
        EXPECT_EQ(ladder->message->text, c.headline);
        EXPECT_EQ(ladder->totalKOTeamsLabel->text, std::to_string(c.stored < 0 ? 0 : c.stored));
        // Neither the label nor the opponent number is capped the way the rungs are: a stored 9
        // shows "9" and gives enemyIndex 10.
        EXPECT_EQ(FightBridgeScript::bInstance->enemyIndex, (c.stored < 0 ? 0 : c.stored) + 1);
        ASSERT_EQ(ladder->Players.size(), 7u);
        for (int rung = 0; rung < 7; ++rung) {
            const bool open = rung < c.openRungs;
            // Button and lock picture must be opposites on each rung. With 1 open rung, rung 0 can
            // be pressed and rungs 1 to 6 show their lock.
            EXPECT_EQ(ladder->Players[static_cast<std::size_t>(rung)]->get<engine::Button>()->interactable, open) << rung;
            EXPECT_EQ(ladder->lockedImages[static_cast<std::size_t>(rung)]->activeSelf(), !open) << rung;
        }
    }
}

TEST(KnockoutLadder, ARungPlaysItsMissionAndBackLeadsToTheModeSelection) {
    // A stored 3 opens rungs 0 to 3, so Rung2 can be clicked.
    ModesGame g([](engine::KeyValueStore& s) { s.setInt("Knockout#", 3); });
    g.openLadder();
    // The ladder was spawned directly, so the test sets the match mode itself.
    FightFramework::matchMode = MatchMode::KnockoutMode;
    ASSERT_EQ(g.run("click SuddenDeathTournament(Clone)/Rung2"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    // Rung2 counts from zero: KOMisions keeps that 2, while KOMissionNo is 3.
    EXPECT_EQ(GameConstants::KOMissionNo, 3);
    EXPECT_EQ(GameConstants::KOMisions, 2);
    EXPECT_EQ(g.run("screens"), "MainMenu(Clone), VersusMenu(Clone)");
    // The opponent now comes from the first entry of the pair for rung 2, not from the stored
    // number plus one as when the ladder opens.
    EXPECT_EQ(FightBridgeScript::bInstance->enemyIndex, GameConstants::knockoutPair(2)->at(0));

    // Playing the rung closed the first ladder, so the way back needs a new one.
    g.openLadder();
    ASSERT_EQ(g.run("call SuddenDeathTournament(Clone) backButtonClicked"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_NE(g.run("screens").find("ModeSelectionMenu(Clone)"), std::string::npos);
    EXPECT_EQ(g.run("exists SuddenDeathTournament(Clone)"), "false");
}

TEST(KnockoutLadder, TheConfirmStartsTheLadderAgainFromTheMainMenu) {
    ModesGame g([](engine::KeyValueStore& s) { s.setInt("Knockout#", 5); });
    g.openLadder();
    // The confirm is called by name, without a dialog on screen. It must both put the stored 5
    // back to 0 and close the ladder, and the frame lets the closing take effect.
    ASSERT_EQ(g.run("call SuddenDeathTournament(Clone) AlertDialogConfirmButtonClicked"), "ok");
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(g.run("get int Knockout#"), "0");
    EXPECT_EQ(g.run("exists SuddenDeathTournament(Clone)"), "false");
}

// ---------------------------------------------------------------- between knockout fights

TEST(KnockoutDialog, ItOffersTheNextFightOnlyAfterAWinAndOnlyTheWayOutAfterMissionFour) {
    struct Case {
        const char* name;
        bool won;
        int enemyIndex;
        bool next, quit;
    };
    // The way out is always there but after a won fight that is not mission 4.
    const Case cases[] = {
        {"lost", false, 2, false, true},
        {"won", true, 2, true, false},
        {"won mission 4", true, 4, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A win is told by name: the fight counts as won when the bridge's winnerName equals this
        // stored playerName.
        ModesGame g([](engine::KeyValueStore& s) { s.setString("playerName", "Kenji"); });
        auto bridge = FightBridgeScript::bInstance;
        // The bridge is filled before the spawn so that the dialog finds the result when it runs
        // its first frame.
        bridge->winnerName = c.won ? "Kenji" : "Rival";
        bridge->enemyIndex = c.enemyIndex;
        auto root = g.engine().spawn(game::KnockoutManager::kTemplatePath);
        ASSERT_EQ(g.run("frames 1"), "ok");
        const auto dialog = root->get<game::KnockoutManager>();
        EXPECT_EQ(dialog->nextLevelBtn->activeSelf(), c.next);
        EXPECT_EQ(dialog->quitBtn->activeSelf(), c.quit);
    }
}

TEST(KnockoutDialog, TheNextFightGoesBackToTheLadderAndTheDialogGoesWithIt) {
    ModesGame g([](engine::KeyValueStore& s) { s.setInt("Knockout#", 2); });
    // The bridge is left as it is, since the operation is called by name and does not depend on
    // which button the dialog shows.
    g.engine().spawn(game::KnockoutManager::kTemplatePath);
    ASSERT_EQ(g.run("frames 1"), "ok");
    ASSERT_EQ(g.run("call KnockoutDialog(Clone) playNextLevelBtnClicked"), "ok");
    ASSERT_EQ(g.run("frames 2"), "ok");
    EXPECT_EQ(g.run("exists KnockoutDialog(Clone)"), "false");
    EXPECT_NE(g.run("screens").find("SuddenDeathTournament(Clone)"), std::string::npos);
    // The test never sets the match mode, so it must come from the way back to the ladder.
    EXPECT_EQ(FightFramework::matchMode, MatchMode::KnockoutMode);
}

} // namespace
