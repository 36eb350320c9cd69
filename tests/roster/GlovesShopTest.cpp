// The gloves shop in a running game: wearing a glove on the fighter's template and the shop's
// preview copy, which gloves map progress makes available and which one is offered, the purchase,
// and the player menu's two panels around the shop.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/GloveTable.hpp"
#include "roster/GlovesMenuListener.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Handle;
using engine::Object;
using game::GloveTable;
using game::GlovesMenuListener;
using game::PlayerMenuListener;

// Runs a whole game up to an opened screen. The order matters: `before` fills the store ahead of
// the main menu's start, `atMenu` changes it after the menu has run, and only then does the screen
// open and read it.
class ShopGame {
public:
    // `atMenu` runs once the main menu is up, before the screen opens.
    explicit ShopGame(const std::function<void(engine::KeyValueStore&)>& before = {}, const char* screen = "Menus/GlovesMenu",
                      const std::function<void(engine::KeyValueStore&)>& atMenu = {}) {
        // Written ahead of `before`, so a test's own callback can still overwrite it.
        store().setInt("FirstPlay", 4);
        if (before) before(store());
        // The constructor uses EXPECT because gtest's ASSERT macros return from the function,
        // which a constructor does not allow. A failed step is reported, but the test body still
        // runs.
        EXPECT_EQ(game_.run("ad rewarded fill"), "ok");
        game_.startToMenu();
        if (atMenu) atMenu(store());
        EXPECT_EQ(game_.run(std::string("open ") + screen), "ok");
        EXPECT_EQ(game_.run("frames 2"), "ok");
    }
    template <class Test>
    bool advanceUntil(Test test, double seconds) {
        return game_.advanceUntil(test, seconds);
    }
    engine::Engine& engine() { return game_.engine(); }
    engine::KeyValueStore& store() { return game_.engine().store(); }
    std::string run(const std::string& line) { return game_.run(line); }
    // Dereferences the shared handle without a check, so the gloves shop must be open. Tests that
    // start on the player menu have to switch to the gloves panel first.
    GlovesMenuListener& shop() { return *GlovesMenuListener::Share; }

private:
    testing_support::TestGame game_;
};

// The glove meshes shown under a forearm, as a text: "5", or "" for a bare arm.
std::string shown(const Handle<Object>& arm) {
    std::string out;
    // Child 0 is the bare hand and is left out. Every active mesh adds its digit, so a mesh left
    // on from the glove before would give "57" instead of "7" and fail the comparison.
    for (std::size_t child = 1; child <= 8; ++child)
        if (arm->child(child)->activeSelf()) out += std::to_string(child);
    return out;
}

// at() throws for an index outside the list, so callers must pass a glove that has a slot.
bool on(const std::vector<Handle<Object>>& slots, int glove) { return slots.at(static_cast<std::size_t>(glove))->activeSelf(); }

// Passed as `before`, so the gloves are already owned when the menu and the shop start.
void allOwned(engine::KeyValueStore& s) {
    for (int glove = 0; glove < GloveTable::kGloveCount; ++glove) s.setInt("Glove" + std::to_string(glove), 1);
}

TEST(GlovesShop, WearingAGloveDressesTemplateAndPreviewAndMovesTheWornSlot) {
    ShopGame g(allOwned);
    const GloveTable::Arms model = GloveTable::findArms(GloveTable::currentFighterTemplate());
    const GloveTable::Arms preview{g.shop().rightGlove1, g.shop().leftGlove1};
    ASSERT_TRUE(preview.right && preview.left);
    // If the preview shared the template's arms, the loop below would check the same objects twice
    // and miss a copy that was never dressed.
    ASSERT_NE(preview.right, model.right);
    struct Case {
        int glove;
        const char* mesh;  // "": no glove mesh
        float factor;      // what "Gloves" holds afterwards
    };
    // In this order, so each glove replaces a different mesh; 16 is no glove and leaves the factor.
    const Case cases[] = {{6, "5", 1.3f}, {1, "8", 1.05f}, {15, "7", 1.32f}, {0, "1", 1.0f}, {16, "", 1.0f}};
    // Glove 0 is worn when the shop opens. The passes then hand over 0 to 6, 6 to 1, 1 to 15, 15
    // to 0 and 0 to 16, and each must release the slot before it.
    int previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glove);
        // Turns on a highlight first, so the check at the end of the pass has something that
        // wearing the glove must switch off.
        g.shop().SelectedImg(3);
        g.shop().gloveNum = c.glove;
        g.shop().ChangePlayerGlove();
        for (const auto& arm : {model.right, model.left, preview.right, preview.left}) {
            EXPECT_EQ(shown(arm), c.mesh);
            EXPECT_TRUE(arm->child(0)->activeSelf()) << "the bare hand stays";
        }
        // The mesh digit is the child index, while the material follows the glove number: glove 6
        // shows child 5 with material "Glove6". An empty text has no digit to convert, so glove 16
        // skips this.
        if (*c.mesh) {
            EXPECT_EQ(model.right->child(static_cast<std::size_t>(c.mesh[0] - '0'))->get<engine::Renderer>()->material->name,
                      "Glove" + std::to_string(c.glove));
        }
        // The fallback 0 equals none of the expected factors, so a missing key fails too. For
        // glove 16 the 1.0 is what glove 0 wrote one pass earlier.
        EXPECT_FLOAT_EQ(g.store().getFloat("Gloves", 0.f), c.factor);
        EXPECT_EQ(g.store().getInt("CurrentGlove", -1), c.glove);
        EXPECT_EQ(g.store().getInt("Glove", -1), c.glove);
        // Glove 16 has no slot of its own to look up, but glove 0 must still give up its slot,
        // which the next block checks.
        if (c.glove < 16) {
            EXPECT_TRUE(on(g.shop().SelectedBase, c.glove));
            EXPECT_FALSE(on(g.shop().UnselectedBase, c.glove));
        }
        if (previous != c.glove) {
            EXPECT_FALSE(on(g.shop().SelectedBase, previous)) << "the glove worn before";
            EXPECT_TRUE(on(g.shop().UnselectedBase, previous));
        }
        EXPECT_FALSE(on(g.shop().SelectedVideoBase, 3)) << "highlights off";
        previous = c.glove;
    }
}

TEST(GlovesShop, MapProgressMakesGlovesAvailableStrictlyBelowTheClampedLevel) {
    struct Case {
        int level;
        const char* available;  // a digit per glove 0 to 16
    };
    // In these rows glove n opens at level 2n: level 3 still gives only gloves 0 and 1, level 4
    // adds glove 2, level 26 adds 13 and level 30 adds 15. Glove 0 is there from level 0, and
    // glove 16 stays closed even at 99.
    const Case cases[] = {
        {0, "10000000000000000"},  {1, "10000000000000000"},  {2, "11000000000000000"}, {3, "11000000000000000"},
        {4, "11100000000000000"},  {25, "11111111111110000"}, {26, "11111111111111000"}, {30, "11111111111111110"},
        {99, "11111111111111110"},
    };
    for (const Case& c : cases) {
        std::string got;
        for (int glove = 0; glove <= 16; ++glove) got += GlovesMenuListener::availableAt(glove, c.level) ? '1' : '0';
        EXPECT_EQ(got, c.available) << "level " << c.level;
    }
    // The last three gloves need levels the card screen never counts; the shop marks them.
    ShopGame g([](engine::KeyValueStore& s) { s.setInt("MaximumLevelPlayed", 30); });
    for (int glove = 13; glove <= 15; ++glove) EXPECT_EQ(g.store().getInt("AvailableGlove" + std::to_string(glove), 0), 1) << glove;
    // Asks for the key itself, since a stored 0 would also read as not available.
    EXPECT_FALSE(g.store().has("AvailableGlove16"));
}

TEST(GlovesShop, ANewPlayerOwnsTheFirstGloveAndIsOfferedNothing) {
    // The main menu put the stored glove on already; the shop itself writes no factor.
    ShopGame g({}, "Menus/GlovesMenu", [](engine::KeyValueStore& s) { s.remove("Gloves"); });
    EXPECT_EQ(g.store().getInt("Glove0", 0), 1);
    EXPECT_EQ(g.store().getInt("CurrentGlove", -1), 0);
    EXPECT_FALSE(g.store().has("Gloves")) << "the fight reads 1 until a glove is worn";
    EXPECT_TRUE(on(g.shop().SelectedBase, 0));
    EXPECT_FALSE(g.shop().AdBtn->object().activeSelf());
    EXPECT_FALSE(g.shop().noThanksBtn->object().activeSelf());
    ASSERT_TRUE(g.shop().glove1);
    // Nothing is offered, so the preview carries no overlay; an offered glove has the blur
    // material here.
    EXPECT_TRUE(g.shop().glove1->get<engine::Renderer>()->overMaterials.empty());
}

TEST(GlovesShop, TheHighestAvailableGloveNotOwnedIsOfferedBlurredWhileTheWornOneStaysSelected) {
    ShopGame g([](engine::KeyValueStore& s) {
        s.setInt("AvailableGlove3", 1);
        s.setInt("AvailableGlove5", 1);
    });
    // Of the two available gloves, 3 and 5, the higher one is offered. Both show the video slot,
    // only 5 is checked for the highlight, and 6, which is not available, stays locked.
    EXPECT_EQ(g.shop().tempGloveNum, 5);
    EXPECT_EQ(g.shop().gloveNum, 5);
    EXPECT_TRUE(on(g.shop().VideoBase, 3));
    EXPECT_TRUE(on(g.shop().VideoBase, 5));
    EXPECT_TRUE(on(g.shop().SelectedVideoBase, 5));
    EXPECT_TRUE(on(g.shop().SelectedBase, 0));
    EXPECT_TRUE(on(g.shop().LockedBase, 6));
    EXPECT_TRUE(g.shop().AdBtn->object().activeSelf());
    const auto renderer = g.shop().glove1->get<engine::Renderer>();
    EXPECT_EQ(renderer->material->name, "Glove5");
    ASSERT_EQ(renderer->overMaterials.size(), 1u);
    EXPECT_EQ(renderer->overMaterials[0], g.shop().blurMat);
    // The preview must remain on its own layer after its material has been changed.
    EXPECT_EQ(renderer->layer, GlovesMenuListener::kPreviewLayer);
}

TEST(GlovesShop, TheAdPaysForTheGloveAskedForThoughTheTapMovedOn) {
    // By the level table above, level 12 reaches glove 6, so glove 4 can be asked for.
    ShopGame g([](engine::KeyValueStore& s) { s.setInt("MaximumLevelPlayed", 12); });
    ASSERT_EQ(g.run("call GlovesMenu(Clone) OnClickLockedGlove 4"), "ok");
    ASSERT_EQ(g.run("call GlovesMenu(Clone) OnClickLockedGlove 9"), "ok");  // ignored: the ad plays
    // The glove is granted only after the ad has run, so game time has to pass before the store is
    // read.
    ASSERT_EQ(g.run("advance 40"), "ok");
    EXPECT_EQ(g.store().getInt("Glove4", 0), 1);
    EXPECT_EQ(g.store().getInt("Glove9", 0), 0);
    EXPECT_EQ(g.store().getInt("CurrentGlove", -1), 4);
    EXPECT_TRUE(on(g.shop().SelectedBase, 4));
    EXPECT_FALSE(on(g.shop().SelectedBase, 0)) << "the glove worn before is no longer shown worn";
    EXPECT_TRUE(g.shop().AdBtn->interactable);
}

TEST(GlovesShop, ThePurchaseOwnsEveryGloveAndTheShopHidesItsOffers) {
    ShopGame g([](engine::KeyValueStore& s) {
        s.setInt("MaximumLevelPlayed", 8);
        s.setInt("Glove2", 1);
    });
    ASSERT_EQ(g.run("call GlovesMenu(Clone) BuyGloves"), "ok");
    // The purchase does not finish within the call, so this waits for the flag, for at most 5
    // seconds of game time.
    ASSERT_TRUE(g.advanceUntil([&] { return g.store().getInt("AllGlovesUnlocked", 0) == 1; }, 5));
    // One more frame lets the popup and the shop's buttons catch up with the finished purchase.
    ASSERT_EQ(g.run("frames 1"), "ok");
    EXPECT_EQ(g.run("text PopUpAlert(Clone)/Panel/PopupText"), "You've Successfully Unlocked Gloves");
    for (int glove = 0; glove < 16; ++glove) EXPECT_EQ(g.store().getInt("Glove" + std::to_string(glove), 0), 1) << glove;
    EXPECT_EQ(g.store().getInt("AllGlovesUnlocked", 0), 1);
    EXPECT_FALSE(g.shop().INAPP_glove_button->object().activeSelf());
    EXPECT_FALSE(g.shop().AdBtn->object().activeSelf());
    // Buying everything does not change what is worn: slot 0 stays selected, and glove 2, owned
    // before, is merely shown as not worn.
    EXPECT_TRUE(on(g.shop().SelectedBase, 0));
    EXPECT_TRUE(on(g.shop().UnselectedBase, 2));
}

TEST(GlovesShop, LeavingForAFightOpensTheBossSceneOnlyAtTheShopsBossLevelsOfTheMap) {
    struct Case {
        int level;
        bool mapMode;
        const char* opens;
    };
    const char* boss = GlovesMenuListener::kBossIntroPath;
    const char* warmUp = GlovesMenuListener::kWarmUpPath;
    // Level 15 appears in both modes because the level alone does not decide: off the map it leads
    // to the warm-up like an ordinary level.
    const Case cases[] = {{3, true, boss},    {7, true, boss},    {10, true, boss},  {15, true, boss},
                          {5, true, warmUp},  {6, true, warmUp},  {15, false, warmUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.mapMode ? " map" : " other"));
        ShopGame g;
        testing_support::stubScreen(g.engine(), boss);
        testing_support::stubScreen(g.engine(), warmUp);
        // Both values are static and outlive a game, so every case sets them again, after its game
        // has started and before CloseThis uses them.
        game::GameConstants::MapLevelNo = c.level;
        fightkit::FightFramework::matchMode = c.mapMode ? fightkit::MatchMode::MapMode : fightkit::MatchMode::KnockoutMode;
        ASSERT_EQ(g.run("call GlovesMenu(Clone) CloseThis"), "ok");
        ASSERT_EQ(g.run("frames 1"), "ok");
        // A spawned screen is named after the last part of its path, so "Menus/GlovesMenu" becomes
        // "GlovesMenu(Clone)". Without a slash, find() gives npos, and adding 1 wraps to 0, which
        // keeps the whole text.
        const std::string opened = std::string(c.opens).substr(std::string(c.opens).find('/') + 1) + "(Clone)";
        EXPECT_EQ(g.run("exists " + opened), "true");
        EXPECT_EQ(g.run("exists GlovesMenu(Clone)"), "false");
    }
}

TEST(PlayerMenuPanels, TheShopPreviewIsRebuiltFromTheSecondOpeningAndThePlayersOnlyOncePerSwitch) {
    ShopGame g({}, "Menus/PlayerMenu");
    const auto menu = PlayerMenuListener::Share;
    ASSERT_TRUE(menu && menu->glovesPanel && menu->playerPanel);
    const auto selection = game::PlayerSelectionListner::share;
    ASSERT_TRUE(selection);
    // An ASSERT inside a lambda leaves only the lambda, so a failed step is reported while the
    // test carries on.
    const auto frames = [&](int n) { ASSERT_EQ(g.run("frames " + std::to_string(n)), "ok"); };

    menu->PanelActice(1);
    frames(2);
    ASSERT_TRUE(GlovesMenuListener::Share);
    EXPECT_TRUE(menu->glovesPanel->activeSelf());
    EXPECT_FALSE(menu->playerPanel->activeSelf());
    EXPECT_EQ(menu->CurrentSlot->parent(), menu->gloveBtn->objectHandle());
    // This handle turns false once its object is destroyed, which is how the test later sees that
    // the first preview was replaced and not reused.
    const auto firstCopy = g.shop().player1;
    ASSERT_TRUE(firstCopy);
    const auto firstTemplate = g.shop().player;
    g.store().setInt("CurrentPlayer", 2);  // as the players panel would make another fighter current
    menu->PanelActice(1);
    frames(1);
    EXPECT_EQ(menu->count, 2);
    EXPECT_FALSE(firstCopy) << "the second opening makes the preview again";
    ASSERT_TRUE(g.shop().player1);
    EXPECT_NE(g.shop().player, firstTemplate);
    EXPECT_EQ(g.shop().player, GloveTable::currentFighterTemplate()) << "the shop dresses the fighter now current";

    // Taken before switching back, so the test can tell that the return from the gloves panel
    // destroys the old fighter and makes a new one.
    const auto fighterBefore = selection->player1;
    menu->PanelActice(0);
    frames(1);
    EXPECT_FALSE(fighterBefore);
    EXPECT_TRUE(menu->playerPanel->activeSelf());
    EXPECT_EQ(menu->CurrentSlot->parent(), menu->playersBtn->objectHandle());
    const auto fighterAfter = selection->player1;
    ASSERT_TRUE(fighterAfter);
    // Neither a repeated 0 nor the unknown panel 7 may rebuild the fighter or change the panel.
    // The count stays at 2, as only the two gloves openings raised it.
    menu->PanelActice(0);
    menu->PanelActice(7);
    frames(1);
    EXPECT_EQ(selection->player1, fighterAfter) << "once per switch";
    EXPECT_TRUE(menu->playerPanel->activeSelf());
    EXPECT_EQ(menu->count, 2);
}

TEST(PlayerMenuPanels, EachBackButtonClosesTheMenuOnItsOwnScreen) {
    struct Case {
        const char* operation;
        const char* opens;
        bool underHeader;  // the levels screen fills the header's first child
    };
    const Case cases[] = {{"backBtnInGame", "Menus/LevelsMenuScreen", true},
                          {"backBtnInGame3", "SubMenus/VersusMenu", false},
                          {"back", "Menus/MainMenu", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        ShopGame g({}, "Menus/PlayerMenu");
        // All three targets are stubbed in every case, so whichever screen a button opens can be
        // found by name.
        for (const auto& path : {"Menus/LevelsMenuScreen", "SubMenus/VersusMenu", "Menus/MainMenu"})
            testing_support::stubScreen(g.engine(), path);
        ASSERT_EQ(g.run(std::string("call PlayerMenu(Clone)/PlayerMenuListener ") + c.operation), "ok");
        ASSERT_EQ(g.run("frames 1"), "ok");
        EXPECT_EQ(g.run("exists PlayerMenu(Clone)"), "false");
        const std::string name = std::string(c.opens).substr(std::string(c.opens).find('/') + 1) + "(Clone)";
        Handle<Object> opened;
        // Searches below the roots as well, because the levels screen hangs under the header.
        // Objects already waiting to be destroyed are passed over, so an older screen of the same
        // name is not taken for the new one.
        for (const auto& root : g.engine().roots())
            if (const auto found = root->name() == name ? root : root->findDescendant(name); found && !found->isDestroyPending())
                opened = found;
        ASSERT_TRUE(opened);
        // The flag is static and carries over from case to case: the first sets it to true, and
        // the two after it must bring it back to false.
        EXPECT_EQ(PlayerMenuListener::backfromLevels, c.underHeader);
        if (c.underHeader) {
            // The header is locked from a weak reference, so it can come back empty and is checked
            // before its child is read.
            const auto header = game::FightBridgeScript::bInstance->HeaderMenu.lock();
            ASSERT_TRUE(header);
            EXPECT_EQ(opened->parent(), header->child(0));
        }
    }
}

} // namespace
