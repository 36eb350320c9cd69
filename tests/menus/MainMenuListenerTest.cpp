// The main menu as the menu scene opens it: its start steps on stored progress, the side-mode locks,
// the glove on the fight model, and the buttons that leave for screens that may not be there yet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fight/FighterModelRig.hpp"
#include "menus/AlertDialogManager.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MainMenuListener.hpp"
#include "menus/MenuManager.hpp"
#include "roster/GloveTable.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;
using game::MainMenuListener;
using SideMode = MainMenuListener::SideMode;

// The one path serves both for spawning a menu in reopenMenu() and for counting copies in
// opened(), so a menu the game opened and one a test opened are counted alike.
constexpr const char* kMainMenu = "Menus/MainMenu";

// A game on the main menu, with the stored values `before` writes in place before the start.
class MenuGame {
public:
    // `before` runs ahead of startToMenu(), because the start steps read the store; a value
    // written later is seen only by a reopened menu or a direct call. FirstPlay is written first
    // so that a test can still replace it.
    explicit MenuGame(const std::function<void(engine::KeyValueStore&)>& before = {}) {
        store().setInt("FirstPlay", 4);
        if (before) before(store());
        game_.startToMenu();
        game_.engine().advance(0.1);
    }
    engine::Engine& engine() { return game_.engine(); }
    engine::KeyValueStore& store() { return game_.engine().store(); }
    std::string run(const std::string& line) { return game_.run(line); }
    // Share is read afresh on each call, so ask again after reopenMenu() instead of keeping an
    // earlier handle.
    engine::Handle<MainMenuListener> menu() const { return MainMenuListener::Share; }
    // Live copies of the template at that path.
    int opened(const std::string& path) {
        // A root whose destruction is pending is left out, so a menu counts as closed from the
        // moment it is marked, even while it is still among the roots.
        int n = 0;
        for (const auto& root : engine().roots())
            if (root->isAlive() && !root->isDestroyPending() && root->templatePath() == path) ++n;
        return n;
    }
    bool headerShown() { return game::HeaderMenuListener::Share->object().activeSelf(); }
    // Runs the start steps a second time within the same game. It does not itself close a menu
    // that is still open.
    void reopenMenu() {
        engine().spawn(kMainMenu);
        engine().advance(0.1);
    }

private:
    testing_support::TestGame game_;
};

// ---------------------------------------------------------------- locks

TEST(MainMenuLocks, EpisodesAndTheBeltPurchaseOpenTheModesTheTableSays) {
    struct Case {
        const char* name;
        int episode, beltPurchase;
        bool knockout;
        bool open[3];   // self-defence, stack breaker, practice
        bool locks[3];  // lock icon and its offer badge shown
    };
    // Being open and showing a lock are separate columns because they can differ: the belt
    // purchase opens self-defence and stack breaker, yet all three locks stay visible. By episodes
    // alone, self-defence, practice and the knockout open at 2 and stack breaker at 3.
    const Case cases[] = {
        {"fresh install", 1, 0, false, {false, false, false}, {true, true, true}},
        {"belt purchase", 1, 1, true, {true, true, false}, {true, true, true}},
        {"episode 2", 2, 0, true, {true, false, true}, {false, true, false}},
        {"episode 3", 3, 0, true, {true, true, true}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing the row by reference is fine here, as the function is called inside the
        // constructor and not later.
        MenuGame g([&](engine::KeyValueStore& s) {
            s.setInt("MaximumEpisodePlayed", c.episode);
            s.setInt("BeltInAppStatus", c.beltPurchase);
        });
        const auto menu = g.menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(MainMenuListener::knockoutOpen(), c.knockout);
        const struct {
            SideMode mode;
            engine::Handle<engine::Object> lock;
            // Position of the offer badge among the children of the lock's parent, so it changes
            // if that parent's children are reordered.
            std::size_t badge;
        } modes[] = {{SideMode::SelfDefence, menu->selfDefLock, 2},
                     {SideMode::StackBreaker, menu->stackLock, 0},
                     {SideMode::PracticeMachine, menu->robotLock, 5}};
        // The index m ties the three tables together: the rows of `modes` must keep the order of
        // open[] and locks[].
        for (int m = 0; m < 3; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(MainMenuListener::sideModeOpen(modes[m].mode), c.open[m]);
            EXPECT_EQ(modes[m].lock->activeSelf(), c.locks[m]);
            EXPECT_EQ(modes[m].lock->parent()->child(modes[m].badge)->activeSelf(), c.locks[m]);
        }
    }
}

TEST(MainMenuLocks, ARewardedUnlockHidesItsLockOnTheNextMainMenu) {
    // Only the stored unlock differs from a fresh install, so stack breaker opens at episode 1
    // while self-defence keeps its lock. Unlike the belt purchase, this unlock hides the icon as
    // well.
    MenuGame g([](engine::KeyValueStore& s) { s.setInt("UnlockedModeBreakStack", 1); });
    EXPECT_FALSE(g.menu()->stackLock->activeSelf());
    EXPECT_TRUE(g.menu()->selfDefLock->activeSelf());
    EXPECT_TRUE(MainMenuListener::sideModeOpen(SideMode::StackBreaker));
}

// ---------------------------------------------------------------- the glove

struct Arms {
    engine::Handle<engine::Object> right, left;
};

// Looks up the arms on the current player's character prefab, not on the model standing in the
// menu. The glove test compares the menu's rightGlove with this result, so both must refer to the
// same object.
Arms foreArms() {
    const auto& fighter = fightkit::FightFramework::fightConfig.characters.at(GameConstants::getCurrentPlayer());
    return {game::GloveTable::SearchHierarchyForBone(fighter->characterPrefab, game::FighterModelRig::kRightForeArm),
            game::GloveTable::SearchHierarchyForBone(fighter->characterPrefab, game::FighterModelRig::kLeftForeArm)};
}

// The glove children shown on an arm, as a text: "5", or "" for a bare arm.
std::string shownGloves(const engine::Handle<engine::Object>& arm) {
    // The digits of all visible meshes are joined, so two meshes left on would read "15" and fail
    // against "5". Child 0 is skipped here because the bare hand has its own check.
    std::string shown;
    for (std::size_t child = 1; child <= 8; ++child)
        if (arm->child(child)->activeSelf()) shown += std::to_string(child);
    return shown;
}

TEST(MainMenuGlove, TheTableShowsOneMeshOnBothArmsWithTheGlovesMaterialAndStoresItsFactor) {
    MenuGame g;
    struct Case {
        int glove;
        const char* shown;
        float factor;  // 0: nothing written
    };
    // Gloves 16 and -1 have no entry: no mesh is shown and no factor is stored. Gloves 6 and 12
    // share mesh 5 and factor 1.3 and differ only in material, "Glove6" against "Glove12". Glove 0
    // is a real glove with factor 1.0, which leaves 0 free to mean nothing written.
    const Case cases[] = {{16, "", 0}, {6, "5", 1.3f}, {12, "5", 1.3f}, {13, "1", 1.1f}, {0, "1", 1.0f}, {15, "7", 1.32f}, {-1, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glove);
        // 2.5 is no factor of the table, so a value left alone can be told from one that was
        // written.
        g.store().setFloat("Gloves", 2.5f);
        g.store().setInt("Glove", c.glove);
        // All rows run on one game, so each call must also remove what the row before it showed:
        // after glove 15 has put mesh 7 on, -1 has to leave both arms bare.
        g.menu()->ChangePlayerGLove();
        const Arms arms = foreArms();
        ASSERT_TRUE(arms.right && arms.left);
        EXPECT_EQ(g.menu()->rightGlove, arms.right);
        for (const auto& arm : {arms.right, arms.left}) {
            EXPECT_EQ(shownGloves(arm), c.shown);
            EXPECT_TRUE(arm->child(0)->activeSelf()) << "the bare hand is never touched";
            // An empty text starts with the terminating zero, so bare arms skip the material
            // check. Otherwise the single digit becomes the child index: '5' - '0' is 5.
            if (*c.shown) {
                const auto material = arm->child(static_cast<std::size_t>(c.shown[0] - '0'))->get<engine::Renderer>()->material;
                ASSERT_TRUE(material);
                EXPECT_EQ(material->name, "Glove" + std::to_string(c.glove));
            }
        }
        EXPECT_FLOAT_EQ(g.store().getFloat("Gloves"), c.factor == 0 ? 2.5f : c.factor);
    }
}

TEST(MainMenuGlove, TheFirstMainMenuOfARunAppliesTheGloveAndLaterOnesDoNot) {
    MenuGame g([](engine::KeyValueStore& s) { s.setInt("Glove", 12); });
    EXPECT_FLOAT_EQ(g.store().getFloat("Gloves"), 1.3f);
    EXPECT_EQ(shownGloves(foreArms().right), "5");
    EXPECT_FALSE(GameConstants::GameOn);

    // Had the second menu applied glove 15, the factor would be 1.32 and the mesh 7. The unchanged
    // 1.3 and "5" show that its start left the glove alone.
    g.store().setInt("Glove", 15);
    g.reopenMenu();
    EXPECT_FLOAT_EQ(g.store().getFloat("Gloves"), 1.3f);
    EXPECT_EQ(shownGloves(foreArms().right), "5");
}

// ---------------------------------------------------------------- start steps

TEST(MainMenuStart, TheStartStepsSetTheRunStateFromTheStore) {
    struct Case {
        int currentBelt;
        const char* badge;
    };
    // The badge number is one less than the belt, held within 0 to 8: belt 3 gives Belt2, belt 0
    // would give -1 and stays at Belt0, and 99 stops at Belt8.
    for (const Case c : {Case{0, "Belt0"}, Case{3, "Belt2"}, Case{99, "Belt8"}}) {
        SCOPED_TRACE(c.currentBelt);
        MenuGame g([](engine::KeyValueStore& s) {
            s.setString("ClaimedCards", "4,0,2");
            // The space at the end belongs to the key; without it the store would hold a different
            // entry.
            s.setInt("initialMaximumLevelPlayed ", 2);
            s.setInt("FirstPlay", 3);
        });
        // These are statics, not stored values, so they are set after the game has started and
        // before the menu is reopened. Each differs from the value expected below, so the checks
        // pass only if the second start really resets them.
        GameConstants::CurrentBelt = c.currentBelt;
        GameConstants::trialPlayer1 = 20;
        GameConstants::pauseAdCount = 3;
        game::MenuManager::state = game::MenuManager::MenuState::CAREER_MENU;
        g.reopenMenu();
        const auto menu = g.menu();
        EXPECT_EQ(menu->belt->sprite, c.badge);
        EXPECT_EQ(GameConstants::claimedCards, (std::vector<int>{4, 0, 2}));
        EXPECT_EQ(GameConstants::trialPlayer1, 0);
        EXPECT_EQ(GameConstants::pauseAdCount, 0);
        // Two menus have started since 3 was stored, the constructor's and the reopened one.
        // Adding one at each start would give 5, so 4 shows that the count stops there.
        EXPECT_EQ(g.store().getInt("FirstPlay"), 4);
        EXPECT_EQ(game::MenuManager::state, game::MenuManager::MenuState::MAIN_MENU);
        EXPECT_EQ(game::MenuManager::subState, game::MenuManager::SubMenuState::MAIN_MENU);
        EXPECT_EQ(fightkit::FightFramework::matchMode, fightkit::MatchMode::VersusMode);
        EXPECT_FALSE(menu->extracoins->activeSelf());
        EXPECT_FALSE(menu->tutorialImage->object().activeSelf());
        ASSERT_TRUE(menu->anim1);
        EXPECT_EQ(menu->anim1->currentStateName(), "Idle 1");
        EXPECT_EQ(menu->player1->parent(), menu->basePlayer);
        EXPECT_EQ(menu->player1->templatePath(), game::FighterModelRig::menuModelPath(GameConstants::getCurrentPlayer()));
    }
}

TEST(MainMenuStart, AFreshInstallLandsOnTheMainMenuWithTheFirstPlayHighlight) {
    // Uses TestGame directly, because MenuGame stores FirstPlay before the start and the game
    // would no longer be a fresh install.
    testing_support::TestGame game;
    game.startToMenu();
    game.engine().advance(0.1);
    EXPECT_EQ(game.run("screens"), "MainMenu(Clone)");
    const auto menu = MainMenuListener::Share;
    ASSERT_TRUE(menu);
    // activeInHierarchy also needs every parent to be active, so this proves the highlight is
    // really visible and not merely switched on itself.
    EXPECT_TRUE(menu->tutorialImage->object().activeInHierarchy());
    EXPECT_TRUE(menu->tutorialPointer->activeInHierarchy());
    EXPECT_EQ(menu->playButton->parent(), menu->tutorialImage->objectHandle());
    EXPECT_FALSE(menu->dailyRewardCanvas->child(0)->activeSelf());
}

// ---------------------------------------------------------------- buttons

TEST(MainMenuButtons, AButtonKeepsTheMainMenuWhileItsScreenIsMissingAndClosesItOnceThere) {
    const struct {
        const char* operation;
        const char* opens;
    } rows[] = {
        {"GotoModeSelectionMenu", "Menus/ModeSelectionMenu"},
        {"quickStartButtonClicked", "SubMenus/VersusMenu"},
        {"GoToCareerModeScreen", "Menus/SuddenDeathTournament"},
        {"MultiEnemiesButtonClicked", "Menus/PlayerProfileMenuDublicate"},
        {"GlovesMenu", "Menus/GlovesMenu"},
        {"editPlayerButtonClicked", "Menus/PlayerProfileMenuDublicate"},
        {"OnStoreButton", "SubMenus/StoreMenu"},
        {"SpinningWheelClicked", "SubMenus/SpinningWheel"},
        {"settingButtonClicked", "SubMenus/SettingMenu"},
    };
    // Episode 2 opens the knockout and multi-enemies buttons; at episode 1 they would raise the
    // alert and never reach their screens.
    MenuGame g([](engine::KeyValueStore& s) { s.setInt("MaximumEpisodePlayed", 2); });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.operation);
        if (g.engine().hasTemplate(row.opens)) continue;  // built already: only the second half applies
        ASSERT_EQ(g.run(std::string("call MainMenu(Clone) ") + row.operation), "ok");
        g.engine().advance(0.1);
        EXPECT_EQ(g.opened(kMainMenu), 1);
        EXPECT_TRUE(g.headerShown());
    }
    // A second loop is needed because two operations share the PlayerProfileMenuDublicate path.
    // Registering templates in the first loop would let editPlayerButtonClicked find the screen
    // that MultiEnemiesButtonClicked had just made available.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.operation);
        g.engine().registerTemplate(row.opens, [](engine::Object&) {});
        ASSERT_EQ(g.run(std::string("call MainMenu(Clone) ") + row.operation), "ok");
        g.engine().advance(0.1);
        EXPECT_EQ(g.opened(kMainMenu), 0);
        EXPECT_EQ(g.opened(row.opens), 1);
        // The opened screen has to go so that the next row using the same path counts 1 again, and
        // a new main menu is needed because the next command addresses MainMenu(Clone).
        for (const auto& root : g.engine().roots())
            if (root->templatePath() == row.opens) root->destroy();
        g.reopenMenu();
    }
}

TEST(MainMenuButtons, LockedModesOpenTheAlertAndKeepTheMainMenu) {
    MenuGame g;
    ASSERT_EQ(g.run("call MainMenu(Clone) GoToCareerModeScreen"), "ok");
    EXPECT_TRUE(game::AlertDialogManager::isKnockoutClick);
    EXPECT_EQ(game::AlertDialogManager::descriptionText, "First Complete Strawweight Championship");
    // Both alerts use the same sentence, so the text is emptied in between; otherwise the second
    // check could pass on the first button's text.
    game::AlertDialogManager::descriptionText.clear();
    ASSERT_EQ(g.run("call MainMenu(Clone) MultiEnemiesButtonClicked"), "ok");
    EXPECT_TRUE(game::AlertDialogManager::isArcadeClick);
    EXPECT_EQ(game::AlertDialogManager::descriptionText, "First Complete Strawweight Championship");
    g.engine().advance(0.1);
    EXPECT_EQ(g.opened(kMainMenu), 1);
}

TEST(MainMenuButtons, AnOpenSideModeWithoutItsGameOpensNothingAndALockedOneAsksForItsUnlock) {
    // At episode 2 the mode behind HyperMode is open and stack breaker is still locked, so one
    // game covers both outcomes.
    MenuGame g([](engine::KeyValueStore& s) { s.setInt("MaximumEpisodePlayed", 2); });
    g.engine().forgetTemplate("MiniGame1");
    ASSERT_EQ(g.run("call MainMenu(Clone) HyperMode"), "ok");
    g.engine().advance(0.1);
    EXPECT_EQ(g.opened(kMainMenu), 1);
    EXPECT_EQ(g.opened("SubMenus/Loadingad"), 0) << "no interstitial before a game that is not there";
    EXPECT_TRUE(g.headerShown());
    // An open mode must not ask for an unlock, so no reward may be waiting before the locked mode
    // is tried.
    EXPECT_FALSE(game::PluginCallBacksManager::hasPendingReward());

    ASSERT_EQ(g.run("call MainMenu(Clone) StackBreakerMode"), "ok");
    EXPECT_TRUE(game::PluginCallBacksManager::isWaitingForAd());
    EXPECT_EQ(g.opened(kMainMenu), 1);
}

TEST(MainMenuButtons, AnOpenSideModeLeavesTheMenusForItsGame) {
    MenuGame g([](engine::KeyValueStore& s) { s.setInt("MaximumEpisodePlayed", 2); });
    g.engine().registerTemplate("MiniGame1", [](engine::Object&) {});
    ASSERT_EQ(g.run("call MainMenu(Clone) HyperMode"), "ok");
    g.engine().advance(0.1);
    EXPECT_EQ(g.opened("MiniGame1"), 1);
    EXPECT_EQ(g.opened(kMainMenu), 0);
    EXPECT_FALSE(g.headerShown());
    // Checks only that exactly one stage is active, not which one.
    int stagesOn = 0;
    for (const auto& stage : game::HeaderMenuListener::Share->stages) stagesOn += stage->activeSelf() ? 1 : 0;
    EXPECT_EQ(stagesOn, 1);
}

// The rewards' own unlock is on disk whatever follows; their game opens only once it is there.
TEST(MainMenuSideModeRewards, TheUnlockIsSavedAndTheMainMenuStaysUntilTheGameIsThere) {
    // The reward functions are called directly, with no ad and no episode set, so the stored key
    // comes from the reward alone. Each row gets its own MenuGame.
    const struct {
        void (*reward)();
        const char* key;
        const char* game;
    } rows[] = {{&game::PluginCallBacksManager::UnlockModeHyper, "UnlockedModeHyper", "MiniGame1"},
                {&game::PluginCallBacksManager::UnlockModeStackBreak, "UnlockedModeBreakStack", "HyperModeManagerMain"},
                {&game::PluginCallBacksManager::UnlockModeRobot, "UnlockedModeRobot", "PracticeWithMachine"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        MenuGame g;
        g.engine().forgetTemplate(row.game);
        row.reward();
        EXPECT_EQ(g.store().getInt(row.key), 1);
        // Checked before time advances and while the game's template is absent, so the write to
        // disk cannot depend on the game opening.
        EXPECT_EQ(g.store().pendingWrites(), 0u) << "flushed";
        g.engine().advance(0.1);
        EXPECT_EQ(g.opened(kMainMenu), 1);
        EXPECT_TRUE(g.headerShown());

        g.engine().registerTemplate(row.game, [](engine::Object&) {});
        // The key is already 1 from the first call; repeating the reward must still open the game.
        row.reward();
        g.engine().advance(0.1);
        EXPECT_EQ(g.opened(row.game), 1);
        EXPECT_EQ(g.opened(kMainMenu), 0);
        EXPECT_FALSE(g.headerShown());
    }
}

TEST(MainMenuButtons, TheMultiplayerCheckEndsInTheAlertOrStaysWhileTheProfileMenuIsMissing) {
    MenuGame g;
    g.engine().forgetTemplate("Menus/PlayerProfileMenuDublicate");
    ASSERT_EQ(g.run("net down"), "ok");
    ASSERT_EQ(g.run("call MainMenu(Clone) MultiplayerMode"), "ok");
    // Has to be read before advance(), since the half second that follows is enough for the probe
    // to end and the panel to be hidden.
    EXPECT_TRUE(g.menu()->multiPlayerPenalParent->activeSelf()) << "the search panel shows while the probe runs";
    g.engine().advance(0.5);
    EXPECT_EQ(game::AlertDialogManager::descriptionText, "Check your internet");
    EXPECT_FALSE(g.menu()->multiPlayerPenalParent->activeSelf());
    EXPECT_EQ(g.opened(kMainMenu), 1);

    // Emptied so that the "" expected below means no new alert was raised with the network up.
    // There the check gets past the probe and stops at the absent profile menu, which must still
    // hide the panel and leave VersusMode in place.
    game::AlertDialogManager::descriptionText.clear();
    ASSERT_EQ(g.run("net up"), "ok");
    ASSERT_EQ(g.run("call MainMenu(Clone) MultiplayerMode"), "ok");
    g.engine().advance(0.5);
    EXPECT_EQ(game::AlertDialogManager::descriptionText, "");
    EXPECT_FALSE(g.menu()->multiPlayerPenalParent->activeSelf());
    EXPECT_EQ(g.opened(kMainMenu), 1);
    EXPECT_EQ(fightkit::FightFramework::matchMode, fightkit::MatchMode::VersusMode);
}

TEST(MainMenuButtons, TheMusicCreditShowsForThreeSecondsAndTheTauntRepeats) {
    MenuGame g;
    ASSERT_EQ(g.run("call MainMenu(Clone) MusicCreditClicked"), "ok");
    EXPECT_TRUE(g.menu()->MusicText->activeSelf());
    g.engine().advance(3.1);
    EXPECT_FALSE(g.menu()->MusicText->activeSelf());

    // Counted from this call, the taunt plays at 0 s, the idle state is back at 3 s and the taunt
    // runs again at 8.1 s.
    ASSERT_EQ(g.run("call MainMenu(Clone) PlayAnimationWithDelay"), "ok");
    EXPECT_EQ(g.menu()->anim1->currentStateName(), "taunt");
    g.engine().advance(3);
    EXPECT_EQ(g.menu()->anim1->currentStateName(), "Idle 1");
    g.engine().advance(5.1);
    EXPECT_EQ(g.menu()->anim1->currentStateName(), "taunt");
}

} // namespace

namespace {

// The argument says muted: 1 turns the framework's sound and music and the stored switch off.
TEST(MainMenuButtons, SoundOnOffTakesMutedAndSwitchesEverySoundTheOtherWay) {
    MenuGame g;
    // Muting comes first, so the second pass has to switch everything back on instead of finding
    // it on from the start. The stored value is the reverse of the argument: 1 stores 0.
    for (const int muted : {1, 0}) {
        SCOPED_TRACE(muted);
        ASSERT_EQ(g.run("call MainMenu(Clone) SoundOnOff " + std::to_string(muted)), "ok");
        EXPECT_EQ(fightkit::FightFramework::soundEnabled(), muted == 0);
        EXPECT_EQ(fightkit::FightFramework::musicEnabled(), muted == 0);
        EXPECT_EQ(g.store().getInt("soundEnabled"), muted == 0 ? 1 : 0);
    }
}

} // namespace
