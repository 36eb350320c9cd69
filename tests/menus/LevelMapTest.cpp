// The level map of a belt in a game at its menu scene: the frontier found from the stored stars and
// what the map, its pointer and its marker make of it; a tap on each kind of node; the walker's belt;
// the magic boxes; the unlock dialog and its rewarded road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/AlertDialogManager.hpp"
#include "menus/BridgeMapListener.hpp"
#include "menus/LevelPathMap.hpp"
#include "menus/MenuManager.hpp"
#include "menus/MenusTestWorld.hpp"
#include "menus/PointNextLevel.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace {

using game::BridgeMapListener;
using game::GameConstants;
using game::MapProgressManager;

// The fixture is itself the game process, so tests call run() and eng() directly. Each test gets a
// new one, but the rows of a table share it and must clean up with closeScreens().
class LevelMap : public ::testing::Test, public menus_test::MenusWorld {
public:
    // Ad fill is asked for as the world is built, because the rewarded unlock below waits for an
    // ad that plays and pays.
    LevelMap() : MenusWorld({"ad fill"}) {
        // The versus screen sets a whole fight up; here it only has to be there.
        engine::registerScreen(eng(), BridgeMapListener::kVersusMenuPath, [](engine::Object&) {});
    }

    // The map of that belt with three stars on its first `starred` levels.
    engine::Handle<BridgeMapListener> openMap(int episode, int starred, int firstPlay = 4) {
        // Both episode numbers must agree and be set before the loop, since the stars are saved
        // under MapProgressManager's current episode. With `starred` at 0 nothing is saved and
        // level 1 is the frontier.
        GameConstants::EpisodeNumber = episode;
        MapProgressManager::Episode = episode;
        for (int level = 1; level <= starred; ++level) MapProgressManager::SaveLevelStars(level, 3);
        eng().store().setInt("FirstPlay", firstPlay);
        // These are EXPECTs because a gtest ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(run("open Menus/MapMenu"), "ok");
        EXPECT_EQ(run("frames 2"), "ok");
        return BridgeMapListener::share;
    }
    // Works while the map is open, as the path begins at its root object.
    engine::Handle<engine::Object> node(int level) { return eng().findPath("MapMenu(Clone)/Levels/Level" + std::to_string(level)); }
    engine::Handle<engine::Object> pointer() { return game::PointNextLevel::Share->objectHandle(); }
    std::string screens() { return run("screens"); }
    // Every screen but the main menu, for the next case.
    void closeScreens() {
        for (const auto& root : eng().roots())
            if (root->name() == "MapMenu(Clone)" || root->name() == "LevelUnlock(Clone)" || root->name() == "VersusMenu(Clone)")
                root->destroy();
        EXPECT_EQ(run("frames 1"), "ok");
        // ClearLevelStars works on the current episode, so the loop moves through all nine and the
        // shown one is put back afterwards. Other stored values, such as MaximumLevelPlayed, stay;
        // a case that depends on them sets them itself.
        const int shown = MapProgressManager::Episode;
        for (int episode = 1; episode <= 9; ++episode) {
            MapProgressManager::Episode = episode;
            for (int level = 1; level <= 25; ++level) MapProgressManager::ClearLevelStars(level);
        }
        MapProgressManager::Episode = shown;
    }
};

TEST_F(LevelMap, TheFrontierSetsTheMarkerThePointerAndNeverLowersTheLevelsPlayedOverall) {
    // The frontier is the first level without stars, so it is `starred` + 1. The pointer goes one
    // node further, to the level after the frontier.
    struct Case {
        int episode, starred;
        int frontier;
        const char* pointerOn;  // empty: hidden
        engine::Vec3 pointerAt;
    };
    const Case cases[] = {
        {2, 4, 5, "", {}},                                  // the boss is next, and a small belt has no level after it
        {4, 8, 9, "Level10", {0.08f, 0.16f, 0.f}},          // the pointer sits lower on the boss node
        {3, 2, 3, "Level4", {0.08f, 0.42f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("episode " + std::to_string(c.episode));
        // Set again for each row: frontiers 5 and 3 must leave the 7 alone, while 9 must raise it.
        eng().store().setInt("MaximumLevelPlayed", 7);
        const auto map = openMap(c.episode, c.starred);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->currentLevelNumber, c.frontier);
        EXPECT_EQ(map->currentImage->parent(), node(c.frontier));
        // The marker is the first child of its node, ahead of the node's own parts.
        EXPECT_EQ(map->currentImage->siblingIndex(), 0u);
        EXPECT_EQ(pointer()->activeSelf(), *c.pointerOn != '\0');
        if (*c.pointerOn) {
            EXPECT_EQ(pointer()->parent(), node(c.frontier + 1));
            EXPECT_EQ(pointer()->localPosition(), c.pointerAt);
            // The node under the pointer loses its lock icon although its level is still beyond
            // the frontier.
            EXPECT_FALSE(node(c.frontier + 1)->findDescendantPath("Lock/LockIcon")->activeSelf());
        }
        EXPECT_EQ(GameConstants::getMaximumLevelPlayed(), std::max(7, c.frontier));
        EXPECT_EQ(map->Episodenumber->text, std::to_string(c.episode));
        // Opening the map must not move the first-play value on.
        EXPECT_EQ(eng().store().getInt("FirstPlay", 0), 4);
        closeScreens();
    }
}

TEST_F(LevelMap, SmallBeltsHideTheirUpperLevelsAndShowTheirBoss) {
    // Without stars the frontier is level 1. Belt 1 keeps levels 1 to 5, and node 12, the
    // promotion node, stays visible beyond the hidden gap.
    auto map = openMap(1, 0);
    EXPECT_TRUE(node(5)->activeSelf());
    for (int level = 6; level <= 11; ++level) EXPECT_FALSE(node(level)->activeSelf()) << level;
    EXPECT_TRUE(node(12)->activeSelf());
    EXPECT_EQ(map->masterImage->sprite, "BossFighterAvatar/1");
    // With so few nodes the map does not scroll.
    EXPECT_FALSE(map->map.lock()->ScrollingEnabled);
    EXPECT_TRUE(map->TutorialText->activeSelf());
    EXPECT_EQ(map->currentLevelNumber, 1);
}

TEST_F(LevelMap, ATapOnEachKindOfNode) {
    enum class Then { Versus, UnlockDialog, Stays };
    struct Case {
        const char* what;
        int level;
        int firstPlay;
        Then then;
        bool logsLocked;
    };
    // Three starred levels put the frontier at 4, so levels 1 to 4 are open, 5 is the first locked
    // one and 7 lies behind it.
    const Case cases[] = {
        {"an open level starts the fight", 2, 4, Then::Versus, false},
        {"the first locked level offers the unlock", 5, 4, Then::UnlockDialog, true},
        {"the first locked level on the very first run only logs", 5, 0, Then::Stays, true},
        {"a later locked level does nothing", 7, 4, Then::Stays, false},
        {"the promotion node opens the promoted game's page", 12, 4, Then::Stays, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto map = openMap(3, 3);
        // Written after the map has opened with FirstPlay 4, so the row tests what the tap itself
        // reads.
        eng().store().setInt("FirstPlay", c.firstPlay);
        // The list of opened pages grows from row to row, so a row compares with the count before
        // its own tap.
        const std::size_t urls = engine::Device::current().openedUrls().size();
        // Fixes which promoted page the node opens, so the address can be compared exactly.
        game::LevelPathMap::randomPromo = 1;
        engine::LogCapture log;
        ASSERT_EQ(run("click MapMenu(Clone)/Levels/Level" + std::to_string(c.level)), "ok");
        ASSERT_EQ(run("frames 1"), "ok");
        EXPECT_EQ(log.contains("LOCKED NEXT"), c.logsLocked);
        const std::string open = screens();
        switch (c.then) {
            case Then::Versus:
                // The whole screen list is compared, which also proves that the map has closed.
                // The unlock dialog replaces the map in the same way.
                EXPECT_EQ(open, "MainMenu(Clone), VersusMenu(Clone)");
                EXPECT_EQ(GameConstants::MapLevelNo, c.level);
                break;
            case Then::UnlockDialog: EXPECT_EQ(open, "MainMenu(Clone), LevelUnlock(Clone)"); break;
            case Then::Stays: EXPECT_EQ(open, "MainMenu(Clone), MapMenu(Clone)"); break;
        }
        const auto& opened = engine::Device::current().openedUrls();
        if (c.level == game::LevelPathMap::kPromotionNode) {
            ASSERT_EQ(opened.size(), urls + 1);
            EXPECT_EQ(opened.back(), "https://store.example/placeholder-two");
        } else {
            EXPECT_EQ(opened.size(), urls);
        }
        closeScreens();
    }
}

TEST_F(LevelMap, TheFirstFortyLevelsReachedCountOneAStep) {
    struct Case {
        int runValue, reached;
        int stored, runAfter;
    };
    // A level above the run value stores the run value plus one and then moves the run value to
    // the level reached: 3 and 5 store 4 and leave 5. A lower level stores nothing, and neither
    // does 41, which is past forty.
    const Case cases[] = {{0, 3, 1, 3}, {3, 2, -1, 3}, {3, 5, 4, 5}, {39, 41, -1, 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        auto map = openMap(3, 0);
        // The space at the end belongs to the key. Removing it lets -1 show that nothing was
        // written.
        eng().store().remove("initialMaximumLevelPlayed ");
        // Set after the map is open and right before the call, so nothing the opening did can
        // change the row's start.
        GameConstants::initialMaximumLevelPlayed = c.runValue;
        map->OnLevelReached(c.reached);
        EXPECT_EQ(eng().store().getInt("initialMaximumLevelPlayed ", -1), c.stored);
        EXPECT_EQ(GameConstants::initialMaximumLevelPlayed, c.runAfter);
        // The state changes in the rows that store nothing as well.
        EXPECT_EQ(static_cast<int>(game::MenuManager::state), 10);
        closeScreens();
    }
}

TEST_F(LevelMap, TheWalkersBeltFollowsTheFirstMatchingRule) {
    struct Case {
        int frontier;
        const char* belt;
        int texture;  // 6 is what the belt had before
    };
    // The belt's name and the frontier must both fit: Green at 3 keeps the old texture and at 4
    // gets number 4. White matches at 1 and still at 20; a name with no rule, such as Purple,
    // keeps the old number.
    const Case cases[] = {{1, "White", 1}, {3, "Green", 6}, {4, "Green", 4}, {8, "Blue", 3},  {12, "Orange", 5},
                          {16, "Red", 6},  {19, "Black", 6}, {20, "Black", 2}, {20, "White", 1}, {20, "Purple", 6}};
    auto map = openMap(5, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.belt) + " at " + std::to_string(c.frontier));
        // Levels below the frontier get two stars and the others are set back to 0, so a row does
        // not depend on the one before. One map serves all the rows.
        for (int level = 1; level < 25; ++level) MapProgressManager::SaveLevelStars(level, level < c.frontier ? 2 : 0);
        map->number = 6;
        // The belt is recognised by the name of the object handed over, so a bare object is
        // enough.
        auto belt = eng().createObject(c.belt);
        map->changeBelt(belt);
        // changeBelt finds the frontier from the stars again; the map was opened with none.
        EXPECT_EQ(map->currentLevelNumber, c.frontier);
        EXPECT_EQ(map->playerBelt->mainTexture, "Textures/Belt/Belt0" + std::to_string(c.texture));
        belt->destroy();
    }
}

TEST_F(LevelMap, AMagicBoxOpensOnce) {
    openMap(3, 0);
    // Two taps come before the next frame. One magic menu must be the result, not two.
    ASSERT_EQ(run("click MapMenu(Clone)/MagicBoxes/1"), "ok");
    ASSERT_EQ(run("click MapMenu(Clone)/MagicBoxes/1"), "ok");
    ASSERT_EQ(run("frames 1"), "ok");
    EXPECT_EQ(screens(), "MainMenu(Clone), MapMenu(Clone), MagicMenu(Clone)");
    EXPECT_EQ(run("get int Box_1"), "1");
    ASSERT_EQ(run("call MagicMenu(Clone) Close"), "ok");
    ASSERT_EQ(run("call MapMenu(Clone) Back"), "ok");  // the belt menu is not there: the map stays
    // The map is built anew so that the stored Box_1 has to remove the box; box 2 shows that the
    // others are left alone.
    BridgeMapListener::share->object().destroy();
    ASSERT_EQ(run("open Menus/MapMenu"), "ok");
    ASSERT_EQ(run("frames 2"), "ok");
    EXPECT_EQ(run("exists MapMenu(Clone)/MagicBoxes/1"), "false");
    EXPECT_EQ(run("exists MapMenu(Clone)/MagicBoxes/2"), "true");
}

TEST_F(LevelMap, TheStarsKeyOfTheLastBeltsBoss) {
    MapProgressManager::PlayerNumber = 17;
    MapProgressManager::PlayerNumber2 = 25;
    MapProgressManager::Episode = 9;
    // The level is padded to three digits, and after the fixed text come both player numbers and
    // the episode with nothing between them: 17, 25 and 9 give 17259.
    EXPECT_EQ(MapProgressManager::GetLevelKey(10), "Level.010.StarsCount17259");
}

TEST_F(LevelMap, TheUnlockDialogWithTooFewCoinsOpensTheStoreAndStaysUnderIt) {
    // Four starred levels make 5 the frontier and 6 the first locked level, the one that offers
    // the dialog.
    openMap(3, 4);
    ASSERT_EQ(run("click MapMenu(Clone)/Levels/Level6"), "ok");
    ASSERT_EQ(run("frames 1"), "ok");
    ASSERT_EQ(screens(), "MainMenu(Clone), LevelUnlock(Clone)");
    GameConstants::updateCoins(99);
    ASSERT_EQ(run("call LevelUnlock(Clone) UnlockNextLevelCoins"), "ok");
    ASSERT_EQ(run("frames 1"), "ok");
    // The store opens over the dialog, so the player returns to the same offer. The level stays
    // locked and the coins stay at 99.
    EXPECT_EQ(screens(), "MainMenu(Clone), LevelUnlock(Clone), StoreMenu(Clone)");
    EXPECT_EQ(game::AlertDialogManager::coinAdded, 1);
    EXPECT_TRUE(BridgeMapListener::IsLevelLocked(6));
    EXPECT_EQ(GameConstants::getCoins(), 99);
}

TEST_F(LevelMap, TheRewardedUnlockOpensTheLevelOnTheReopenedMap) {
    openMap(3, 4);
    // Set after the map has opened and far above the frontier, so the reward can be seen to add
    // one to the stored maximum, 20 to 21, and not to replace it with 6.
    eng().store().setInt("MaximumLevelPlayed", 20);
    ASSERT_EQ(run("click MapMenu(Clone)/Levels/Level6"), "ok");
    ASSERT_EQ(run("frames 1"), "ok");
    ASSERT_EQ(run("call LevelUnlock(Clone) UnlockNextLevelAdds"), "ok");
    ASSERT_EQ(run("frames 2"), "ok");
    EXPECT_EQ(screens(), "MainMenu(Clone), MapMenu(Clone)") << "the map is back before the ad ends";
    const auto map = BridgeMapListener::share;
    // Both are put in the wrong state by hand, so the checks after the ad show that the reward
    // itself sets them right.
    map->tutorialImage->setActive(true);
    map->map.lock()->IsClickEnabled = false;
    EXPECT_TRUE(BridgeMapListener::IsLevelLocked(6));

    ASSERT_EQ(run("advance 40"), "ok");  // the ad plays and pays
    // Level 6 opens because level 5 is given three stars, which moves the frontier from 5 to 6 and
    // the pointer on to node 7.
    EXPECT_EQ(MapProgressManager::LoadLevelStars(5), 3);
    EXPECT_EQ(GameConstants::getMaximumLevelPlayed(), 21);
    EXPECT_EQ(map->currentLevelNumber, 6);
    EXPECT_TRUE(map->map.lock()->IsClickEnabled);
    EXPECT_FALSE(map->tutorialImage->activeSelf());
    EXPECT_EQ(pointer()->parent(), node(7));
    EXPECT_EQ(map->map.lock()->character->position(), node(6)->position());
    EXPECT_EQ(screens(), "MainMenu(Clone), MapMenu(Clone)") << "the quiet teleport starts no fight";
}

TEST_F(LevelMap, AMapOpenedUnderTheRewardOverlayTakesTapsOnlyOnceTheOverlayIsGone) {
    // The overlay must be open before the map, which starts with its taps off because of it.
    ASSERT_EQ(run("open SubMenus/RewardLoadingMenu"), "ok");
    const auto map = openMap(3, 2);
    EXPECT_FALSE(map->map.lock()->IsClickEnabled);
    // Level 2 has stars and would start a fight at once, so it is the block on taps that is being
    // tested here.
    ASSERT_EQ(run("click MapMenu(Clone)/Levels/Level2"), "ok");
    EXPECT_EQ(screens(), "MainMenu(Clone), RewardLoadingMenu(Clone), MapMenu(Clone)") << "a tap while it loads starts nothing";
    ASSERT_EQ(run("advance 11"), "ok");
    EXPECT_EQ(run("exists RewardLoadingMenu(Clone)"), "false");
    EXPECT_TRUE(map->map.lock()->IsClickEnabled);
}

} // namespace
