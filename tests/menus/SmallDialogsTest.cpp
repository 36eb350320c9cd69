// The belt pop-up after a map win and the not-enough-coins panel.
#include <gtest/gtest.h>

#include <string>

#include "menus/AlertDialogManager.hpp"
#include "menus/CoinsAlertDialog.hpp"
#include "menus/MenusTestWorld.hpp"
#include "menus/UnlockBeltMenuListener.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "state/GameConstants.hpp"

namespace {

using game::GameConstants;

// One world serves the four cases, so each must leave no pop-up behind. The script addresses it by
// the name UnlockBeltMenu(Clone), and the last check of a pass proves that name is free again.
TEST(UnlockBeltMenu, ShowsTheBeltEarnedOneLessAfterABossWin) {
    menus_test::MenusWorld world;
    struct Case {
        int maximumEpisode, mapLevel, entry;
    };
    // Entries index the fifteen belt names, so 14 is the last. Episode 16 lies past the list and
    // reads 14 after level 7. After level 10, a boss level, the entry is one lower: 3 becomes 2
    // and 14 becomes 13.
    const Case cases[] = {{3, 10, 2}, {3, 7, 3}, {16, 7, 14}, {16, 10, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE("episode " + std::to_string(c.maximumEpisode) + ", level " + std::to_string(c.mapLevel));
        GameConstants::saveMaximumEpisodePlayed(c.maximumEpisode);
        GameConstants::MapLevelNo = c.mapLevel;
        auto root = world.eng().spawn(game::UnlockBeltMenuListener::kTemplatePath);
        ASSERT_TRUE(root);
        auto popup = root->get<game::UnlockBeltMenuListener>();
        ASSERT_EQ(world.run("frames 1"), "ok");
        // Fatal on purpose: the description check below indexes this list with the expected entry,
        // which reaches 14.
        ASSERT_EQ(popup->beltNames.size(), 15u);
        EXPECT_EQ(popup->beltMaximum, c.entry);
        EXPECT_EQ(popup->belt->sprite, "BeltRender" + std::to_string(c.entry));
        EXPECT_EQ(popup->description->text, popup->beltNames[static_cast<std::size_t>(c.entry)] + " Belt Unlocked");
        ASSERT_EQ(world.run("call UnlockBeltMenu(Clone) OKClick"), "ok");
        ASSERT_EQ(world.run("frames 1"), "ok");
        EXPECT_EQ(world.run("exists UnlockBeltMenu(Clone)"), "false");
    }
}

TEST(UnlockBeltMenu, TheRaysTurnAgainstEachOther) {
    menus_test::MenusWorld world;
    auto popup = world.eng().spawn(game::UnlockBeltMenuListener::kTemplatePath)->get<game::UnlockBeltMenuListener>();
    // Two seconds give 20 and -10 degrees, so the first image turns 10 degrees a second and the
    // second one 5 the other way. The second angle is expected signed, -10 and not 350.
    ASSERT_EQ(world.run("advance 2"), "ok");
    EXPECT_NEAR(popup->baseImage->localEulerAngles().z, 20.f, 0.5f);
    EXPECT_NEAR(popup->baseImage2->localEulerAngles().z, -10.f, 0.5f);
}

// The panel pays free coins for its ad, whatever another screen asked for before, and clears the
// mode offers so no later alert comes back as one.
TEST(CoinsAlertDialog, ItsAdPaysFreeCoinsAndNothingElse) {
    menus_test::MenusWorld world;
    int other = 0;
    game::PluginCallBacksManager::reward = [&] { ++other; };  // an earlier screen's stored reward
    game::CoinsAlertDialog::requiredCoins = 1000;
    GameConstants::koMode = GameConstants::arcadeMode = GameConstants::multiPlayerMode = true;
    ASSERT_TRUE(world.eng().spawn(game::CoinsAlertDialog::kTemplatePath));
    ASSERT_EQ(world.run("frames 1"), "ok");
    EXPECT_EQ(world.run("text CoinsAlertDialog(Clone)/Panel/RequiredCoins"), "1000");

    ASSERT_EQ(world.run("click CoinsAlertDialog(Clone)/Panel/WatchVideoButton"), "ok");
    EXPECT_FALSE(GameConstants::koMode || GameConstants::arcadeMode || GameConstants::multiPlayerMode);
    // Twelve seconds cover the ad and its payment, after which the panel must have closed itself.
    ASSERT_EQ(world.run("advance 12"), "ok");
    EXPECT_EQ(other, 0);
    // The message below names 50 coins, so 150 means a balance of 100 before the ad. The untouched
    // counter shows that the stored reward did not run as well.
    EXPECT_EQ(GameConstants::getCoins(), 150);
    EXPECT_EQ(world.run("exists CoinsAlertDialog(Clone)"), "false");
    ASSERT_TRUE(game::AlertDialogManager::Share);
    EXPECT_EQ(game::AlertDialogManager::Share->descriptionLabel->text, "You Got 50 Coins.");
}

} // namespace
