// The belt menu as the level map's back button opens it: which belts its start shows open, where
// the marker and the header go, where the row of belts stands, what an open and a closed belt do,
// and the ways out of it when the screens they lead to are or are not there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menus/AlertDialogManager.hpp"
#include "menus/EpisodeMenuSelection.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuManager.hpp"
#include "menus/ModeSelectionMenuListener.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Handle;
using fightkit::AiDifficulty;
using game::EpisodeMenuSelection;
using game::GameConstants;
using game::MapProgressManager;

// The digits are the menu's two numbers, 17 and 25, with the episode behind them: episode 4 is
// stored under "Episode17254".
std::string episodeKey(int n) { return "Episode1725" + std::to_string(n); }

// A game on the main menu with the stored values `before` writes; the belt menu opened on demand
// the way the driver's `open` does.
class BeltGame {
public:
    // The store is filled before the game starts, so the start already sees these values.
    // FirstPlay 4 puts the game past its first run; it is written ahead of `before`, which may
    // therefore replace it.
    explicit BeltGame(const std::function<void(engine::KeyValueStore&)>& before = {}) {
        store().setInt("FirstPlay", 4);
        if (before) before(store());
        game_.startToMenu();
        engine().advance(0.1);
    }
    // The handle comes from the static share and is null if the menu did not open, so a test that
    // reads from it asserts it first.
    Handle<EpisodeMenuSelection> open() {
        EXPECT_EQ(run("open Menus/EpisodeMenu"), "ok");
        EXPECT_EQ(run("frames 2"), "ok");
        return EpisodeMenuSelection::share;
    }
    // Puts a stub at the path so that a click leading there has a screen to open. Tests that
    // expect no opening use it too: otherwise a count of 0 could just mean that the template was
    // not there.
    void stub(const std::string& path) { testing_support::stubScreen(engine(), path); }
    // Live copies of the template at that path.
    int opened(const std::string& path) {
        // An object waiting to be destroyed is not counted, so a screen counts as closed from the
        // moment its destruction is asked for.
        int n = 0;
        for (const auto& root : engine().roots())
            if (root->isAlive() && !root->isDestroyPending() && root->templatePath() == path) ++n;
        return n;
    }
    // Exactly one copy is wanted; a menu opened twice reads as not open.
    bool menuOpen() { return opened(EpisodeMenuSelection::kTemplatePath) == 1; }
    engine::Engine& engine() { return game_.engine(); }
    engine::KeyValueStore& store() { return game_.engine().store(); }
    std::string run(const std::string& line) { return game_.run(line); }

private:
    testing_support::TestGame game_;
};

// Which locks still stand, as a text of nine: 'L' a lock, '.' none.
std::string standingLocks(const EpisodeMenuSelection& menu) {
    // A lock waiting to be destroyed already reads as '.', so the text is right without a frame
    // passing after an unlock. The place in the text is the belt's index: ".LL.LLLLL" means that
    // belts 1 and 4 are open.
    std::string out;
    for (const auto& lock : menu.locks) out += lock && !lock->isDestroyPending() ? 'L' : '.';
    return out;
}

// ---------------------------------------------------------------- the start

TEST(EpisodeMenuStart, CreationGivesTheProgressStoreItsNumbersAndMarksTheMenuOpen) {
    BeltGame g;
    // The numbers and the flag are set to values the menu must not leave, so what is read after
    // the opening was put there by the opening.
    MapProgressManager::PlayerNumber = 0;
    MapProgressManager::PlayerNumber2 = 0;
    GameConstants::EpisodeMenu = false;
    // With nothing pending beforehand, the 0 pending writes at the end say that the menu saved its
    // own write.
    ASSERT_TRUE(g.store().flush());
    const auto menu = g.open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(MapProgressManager::PlayerNumber, 17);
    EXPECT_EQ(MapProgressManager::PlayerNumber2, 25);
    EXPECT_TRUE(GameConstants::EpisodeMenu);
    // The first episode is opened under the key the menu's own numbers build, and saved.
    EXPECT_EQ(g.store().getInt("Episode17251"), 1);
    EXPECT_FALSE(g.store().has("Episode01"));
    EXPECT_EQ(g.store().pendingWrites(), 0u);
}

TEST(EpisodeMenuStart, TheLastOpenBeltTakesTheMarkerAndTheHeader) {
    struct Case {
        const char* name;
        std::vector<int> open;  // beyond episode 1, which the menu opens itself
        const char* locks;
        std::size_t marked;  // belt button index
        const char* counter;
    };
    // The marker goes to the highest open belt, not to the end of the unbroken row. With episodes
    // 1 and 4 open it stands at index 3, and the counter reads 4 although just two belts are open.
    const Case cases[] = {
        {"fresh", {}, ".LLLLLLLL", 0, " 1 / 9"},
        {"three in a row", {2, 3}, "...LLLLLL", 2, " 3 / 9"},
        {"a gap: the loop does not stop at a closed belt", {4}, ".LL.LLLLL", 3, " 4 / 9"},
        {"all nine", {2, 3, 4, 5, 6, 7, 8, 9}, ".........", 8, " 9 / 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new game, so episodes stored for one case cannot open belts in the
        // next.
        BeltGame g([&](engine::KeyValueStore& s) {
            for (int n : c.open) s.setInt(episodeKey(n), 1);
        });
        const auto menu = g.open();
        ASSERT_TRUE(menu);
        EXPECT_EQ(standingLocks(*menu), c.locks);
        ASSERT_TRUE(menu->currentImage->parent());
        // The marker is moved by giving it a new parent, the button of the marked belt. It must
        // become that button's first child and stand at local x 0.
        EXPECT_EQ(menu->currentImage->parent(), menu->belts[c.marked]);
        EXPECT_EQ(menu->currentImage->siblingIndex(), 0u);
        EXPECT_EQ(menu->currentImage->localPosition().x, 0.f);
        const auto header = game::HeaderMenuListener::Share;
        // The sprite counts from 0 and the counter from 1, so for index 2 the header shows "Belt2"
        // next to " 3 / 9".
        EXPECT_EQ(header->belt->sprite, "Belt" + std::to_string(c.marked));
        EXPECT_EQ(header->levelCounter->text, c.counter);
    }
}

// The one purchase flag is enough: opening the menu also writes the nine episode keys, which the
// belts' own handlers go by.
TEST(EpisodeMenuStart, TheBeltPurchaseOpensAllNineAndHidesItsButton) {
    BeltGame g([](engine::KeyValueStore& s) { s.setInt("BeltInAppStatus", 1); });
    const auto menu = g.open();
    ASSERT_TRUE(menu);
    EXPECT_EQ(standingLocks(*menu), ".........");
    EXPECT_FALSE(menu->unlockBtn->activeSelf());
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(g.store().getInt(episodeKey(n)), 1) << n;
}

TEST(EpisodeMenuStart, TheBeltRowStandsByTheHighestEpisode) {
    struct Case {
        int episode;
        float x;
    };
    // 15 is what the levels purchase stores.
    const Case cases[] = {{1, 1035.f}, {3, 1035.f}, {4, -400.f}, {7, -400.f}, {8, -1130.f}, {15, -1130.f}};
    // One game serves all the cases, as the menu reads the stored episode anew on each opening.
    // The cases stand on both sides of each step, 3 and 4, then 7 and 8.
    BeltGame g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        // The rule is checked by itself first and then through the opened menu, so a failure tells
        // whether the number or its use is wrong.
        EXPECT_EQ(EpisodeMenuSelection::beltRowX(c.episode), c.x);
        g.store().setInt("MaximumEpisodePlayed", c.episode);
        const auto menu = g.open();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->content->localPosition().x, c.x);
        EXPECT_EQ(menu->content->localPosition().y, 0.f);
        // The menu is taken down and one step run so that the next case opens a new one, whose
        // start places the row again.
        menu->object().root()->destroy();
        g.engine().step();
    }
}

TEST(EpisodeMenuStart, TheTestingButtonShowsOnlyForTheTestingName) {
    // The second name is a near miss, so a loose comparison would show the button for it and fail.
    for (const char* name : {"Tam!rOx", "Tamirox"}) {
        SCOPED_TRACE(name);
        BeltGame g([&](engine::KeyValueStore& s) { s.setString("playerName", name); });
        const auto menu = g.open();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->dummyUnlockBtn->activeSelf(), std::string(name) == "Tam!rOx");
    }
}

TEST(EpisodeMenuStart, TheVeryFirstRunHighlightsTheWhiteBelt) {
    BeltGame g;
    // Written after the constructor, so the game itself started as a later run. The menu must
    // therefore look at FirstPlay when it opens.
    g.store().setInt("FirstPlay", 0);
    const auto menu = g.open();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->tutorialImage->enabled());
    // Being enabled is not enough for the highlight to be seen: its parents must be active too,
    // hence the second check.
    EXPECT_TRUE(menu->tutorialImage->object().activeInHierarchy());
    EXPECT_TRUE(menu->tutorialPointer->activeInHierarchy());
    // The white belt is the first in the row, and it is moved under the highlight image for the
    // tutorial.
    EXPECT_EQ(menu->belts.front()->parent(), menu->tutorialImage->objectHandle());
}

// ---------------------------------------------------------------- the belts

TEST(EpisodeMenuBelts, AClosedBeltNamesTheChampionshipBeforeIt) {
    struct Case {
        const char* handler;
        const char* text;
        int currentBelt;
    };
    // CurrentBelt is the number, counted from 1, of the belt whose championship has to be
    // completed. Yellow is the second belt, so it gives 1 and names the first championship.
    const Case cases[] = {
        {"YellowBeltButton", "Complete Strawweight Championship", 1},
        {"GreenBeltButton", "Complete Bantamweight Championship", 3},
        {"BlackBeltButton", "Complet Cruiserweight Championship", 8},
    };
    BeltGame g;
    // The map could be opened here, so finding no copy of it below means that the closed belt
    // refused to.
    g.stub(EpisodeMenuSelection::kMapPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        g.open();
        EXPECT_EQ(g.run(std::string("call EpisodeMenu(Clone) ") + c.handler), "ok");
        EXPECT_EQ(g.run("frames 2"), "ok");
        EXPECT_EQ(g.run("text AlertDialog(Clone)/AlertBoxBody/Description"), c.text);
        EXPECT_EQ(GameConstants::CurrentBelt, c.currentBelt);
        // The flag must stay up, as the alert shows a belt picture while the belt menu is marked
        // open.
        EXPECT_TRUE(GameConstants::EpisodeMenu);
        EXPECT_EQ(g.opened(EpisodeMenuSelection::kMapPath), 0);
        EXPECT_TRUE(g.menuOpen());
        // The alert shows the belt of the championship to complete.
        EXPECT_EQ(g.run("advance 0.2"), "ok");
        EXPECT_EQ(game::AlertDialogManager::Share->belt->sprite, "Belt" + std::to_string(c.currentBelt - 1));
        EXPECT_EQ(g.run("call AlertDialog(Clone) closeButtonClicked"), "ok");
        // menuOpen wants exactly one copy, so this menu has to go before the next case opens
        // another.
        EpisodeMenuSelection::share->object().root()->destroy();
        EXPECT_EQ(g.run("frames 1"), "ok");
    }
}

TEST(EpisodeMenuBelts, AnOpenBeltSetsItsChampionshipAndOpensTheMap) {
    struct Case {
        int belt;
        AiDifficulty difficulty;
        int knockout, multiplayer;  // the modes stored after it
    };
    // Belt 2 stores the knockout mode and belt 3 multiplayer. Each case starts from a new store,
    // which is why belt 3 expects knockout to be 0.
    const Case cases[] = {
        {1, AiDifficulty::VeryEasy, 0, 0}, {2, AiDifficulty::Easy, 1, 0},     {3, AiDifficulty::Normal, 0, 1},
        {4, AiDifficulty::Normal, 0, 0},   {5, AiDifficulty::Hard, 0, 0},     {6, AiDifficulty::Hard, 0, 0},
        {7, AiDifficulty::VeryHard, 0, 0}, {8, AiDifficulty::VeryHard, 0, 0}, {9, AiDifficulty::VeryHard, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.belt);
        BeltGame g([](engine::KeyValueStore& s) { s.setInt("BeltInAppStatus", 1); });
        g.stub(EpisodeMenuSelection::kMapPath);
        g.open();
        // No case expects Impossible, so the difficulty found after the click must have been set
        // by the belt.
        fightkit::FightFramework::fightConfig.aiOptions.selectedDifficultyLevel = AiDifficulty::Impossible;
        // The belt table is asked by number from 1 and gives the handler's name, which is then
        // called as in the closed-belt test.
        EXPECT_EQ(g.run(std::string("call EpisodeMenu(Clone) ") + EpisodeMenuSelection::belt(c.belt)->handler), "ok");
        EXPECT_EQ(g.run("frames 1"), "ok");
        EXPECT_EQ(fightkit::FightFramework::fightConfig.aiOptions.selectedDifficultyLevel, c.difficulty);
        EXPECT_EQ(GameConstants::EpisodeNumber, c.belt);
        EXPECT_EQ(MapProgressManager::Episode, c.belt);
        EXPECT_EQ(g.store().getInt("UnlockedModeKnockout"), c.knockout);
        EXPECT_EQ(g.store().getInt("UnlockedModeMultiplayer"), c.multiplayer);
        EXPECT_FALSE(GameConstants::EpisodeMenu);
        EXPECT_EQ(g.opened(EpisodeMenuSelection::kMapPath), 1);
        EXPECT_FALSE(g.menuOpen());
    }
}

TEST(EpisodeMenuBelts, AMapKeptByTheMusicPlayerComesBackBeforeTheTemplate) {
    BeltGame g;
    // The template is there as well, so a count of 0 for it proves that the kept map was
    // preferred.
    g.stub(EpisodeMenuSelection::kMapPath);
    auto kept = g.engine().createObject("KeptMap");
    game::BackgroundMusicController::mInstance->MapMenus = kept;
    g.open();
    EXPECT_EQ(g.run("call EpisodeMenu(Clone) WhiteBeltButton"), "ok");
    EXPECT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(g.opened(EpisodeMenuSelection::kMapPath), 0);
    // What appears is a copy of the kept object, hence the "(Clone)" in its name.
    EXPECT_EQ(g.run("exists KeptMap(Clone)"), "true");
    EXPECT_FALSE(g.menuOpen());
}

TEST(EpisodeMenuBelts, WithoutTheMapAnOpenBeltKeepsTheMenuAndSaysSo) {
    BeltGame g;
    g.engine().forgetTemplate(EpisodeMenuSelection::kMapPath);
    g.open();
    // The capture starts after the menu has opened, so the line found below comes from the click.
    engine::LogCapture log;
    EXPECT_EQ(g.run("call EpisodeMenu(Clone) WhiteBeltButton"), "ok");
    EXPECT_EQ(g.run("frames 1"), "ok");
    EXPECT_TRUE(g.menuOpen());
    EXPECT_TRUE(GameConstants::EpisodeMenu) << "the menu is still open";
    EXPECT_TRUE(log.contains("EpisodeMenuSelection.WhiteBeltButton: \"Menus/MapMenu\" is not there yet"));
}

// ---------------------------------------------------------------- all belts at once

// The purchase's success only shows what the purchaser's grant stored (once); the testers' button
// stores the belts itself.
TEST(EpisodeMenuAllBelts, BothWaysShowEveryBeltAndOnlyTheTestingButtonStoresThem) {
    struct Case {
        const char* operation;
        bool stores, hidesUnlockButton;
    };
    // The two operations show the same belts but differ in what they leave behind: the first hides
    // the purchase button and stores nothing, the second stores the belts and the purchase flag
    // and leaves the button.
    const Case cases[] = {{"onSuccessPurchaseBelts", false, true}, {"unlockAllBeltsDummy", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        BeltGame g;
        g.stub(EpisodeMenuSelection::kMapPath);
        const auto menu = g.open();
        ASSERT_TRUE(menu);
        EXPECT_EQ(g.run(std::string("call EpisodeMenu(Clone) ") + c.operation), "ok");
        EXPECT_EQ(standingLocks(*menu), ".........");
        EXPECT_EQ(menu->currentImage->parent(), menu->belts[8]);
        EXPECT_EQ(menu->unlockBtn->activeSelf(), !c.hidesUnlockButton);
        // The count starts at 2 because the menu stores episode 1 itself on opening, whichever
        // operation runs.
        for (int n = 2; n <= 9; ++n) EXPECT_EQ(g.store().getInt(episodeKey(n)), c.stores ? 1 : 0) << n;
        EXPECT_EQ(g.store().getInt("BeltInAppStatus"), c.stores ? 1 : 0);
        // A removed lock does not open a belt, as the handler goes by the stored key. After the
        // purchase callback alone the menu stays; after the testers' button the map replaces it.
        EXPECT_EQ(g.run("call EpisodeMenu(Clone) BlackBeltButton"), "ok");
        EXPECT_EQ(g.run("frames 1"), "ok");
        EXPECT_EQ(g.menuOpen(), !c.stores) << "the Black belt opens only once its key is stored";
    }
}

// ---------------------------------------------------------------- links

TEST(EpisodeMenuLinks, TheIconAndTheLinkFollowTheDrawnPromotedGame) {
    BeltGame g;
    const auto menu = g.open();
    ASSERT_TRUE(menu);
    // The draw is read and not assumed, so the test holds for each of the three results. The range
    // is asserted because the number indexes the links below.
    const int order = game::BackgroundMusicController::mInstance->promOrder;
    ASSERT_GE(order, 0);
    ASSERT_LE(order, 2);
    EXPECT_EQ(menu->_cp_Icon->sprite, "promo" + std::to_string(order));
    const auto& device = engine::Device::current();
    EXPECT_EQ(g.run("call EpisodeMenu(Clone) CrossPromoClick"), "ok");
    // Asserted, because calling back() on an empty list is undefined behaviour.
    ASSERT_FALSE(device.openedUrls().empty());
    const char* const links[] = {"one", "two", "three"};
    EXPECT_EQ(device.openedUrls().back(), std::string("https://store.example/placeholder-") + links[order]);
    EXPECT_EQ(g.run("call EpisodeMenu(Clone) MoreGamesLink"), "ok");
    EXPECT_EQ(device.openedUrls().back(), "https://store.example/dev");
}

// ---------------------------------------------------------------- back

TEST(EpisodeMenuBack, BackClearsTheTrialFightersAndGoesToModeSelection) {
    BeltGame g;
    g.stub(game::ModeSelectionMenuListener::kTemplatePath);
    g.open();
    // Values other than 0, so that the zeros found below are the work of Back.
    GameConstants::trialPlayer1 = 7;
    GameConstants::trialPlayer2 = 9;
    // Back must also move the menu state, so the state starts at a value other than the one
    // expected.
    game::MenuManager::state = game::MenuManager::MenuState::MAP_MENU;
    EXPECT_EQ(g.run("call EpisodeMenu(Clone) Back"), "ok");
    EXPECT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(GameConstants::trialPlayer1, 0);
    EXPECT_EQ(GameConstants::trialPlayer2, 0);
    EXPECT_FALSE(GameConstants::EpisodeMenu);
    EXPECT_EQ(game::MenuManager::state, game::MenuManager::MenuState::MAIN_MENU);
    EXPECT_EQ(g.opened(game::ModeSelectionMenuListener::kTemplatePath), 1);
    EXPECT_FALSE(g.menuOpen());
}

TEST(EpisodeMenuBack, WithoutModeSelectionBackKeepsTheMenu) {
    BeltGame g;
    // The screen Back leads to is removed, so the handler has nowhere to go.
    g.engine().forgetTemplate(game::ModeSelectionMenuListener::kTemplatePath);
    g.open();
    engine::LogCapture log;
    EXPECT_EQ(g.run("call EpisodeMenu(Clone) Back"), "ok");
    EXPECT_EQ(g.run("frames 1"), "ok");
    EXPECT_TRUE(g.menuOpen());
    // The open mark is lowered when Back succeeds. Here it must stay up together with the menu, or
    // the two would disagree.
    EXPECT_TRUE(GameConstants::EpisodeMenu);
    EXPECT_TRUE(log.contains("EpisodeMenuSelection.Back: \"Menus/ModeSelectionMenu\" is not there yet"));
}

} // namespace
