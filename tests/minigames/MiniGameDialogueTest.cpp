// The bonus-game offer after map level 5: which game it offers by the highest episode, its close
// one episode on, and the mode reward that takes it away when no main menu is open.
#include <gtest/gtest.h>

#include "menus/MainMenuListener.hpp"
#include "minigames/MiniGameDialogueListener.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "../menus/MenusTestWorld.hpp"

namespace {

using game::MiniGameDialogueListener;
using game::PluginCallBacksManager;

// The highest episode and the map level go in before the spawn, so both are in place when the
// listener first runs in the step.
engine::Handle<MiniGameDialogueListener> openOffer(menus_test::MenusWorld& w, int episode, int level) {
    w.eng().store().setInt("MaximumEpisodePlayed", episode);
    game::GameConstants::MapLevelNo = level;
    w.eng().spawn(MiniGameDialogueListener::kTemplatePath);
    w.eng().step();
    return MiniGameDialogueListener::Share;
}

TEST(MiniGameDialogue, AfterLevelFiveItOffersThePracticeMachineUpToTheSecondEpisodeAndTheJumperAfter) {
    const struct {
        int episode, level;
        // False means the other panel is up instead: at levels 4 and 6 breakStack is active even
        // though the play button leads to no reward.
        bool practiceShown;
        void (*reward)();  // null: the play button does nothing
    } cases[] = {{2, 5, true, &PluginCallBacksManager::UnlockModeRobot},
                 {3, 5, false, &PluginCallBacksManager::UnlockModeStackBreak},
                 {2, 4, false, nullptr},
                 {2, 6, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE("episode " + std::to_string(c.episode) + ", level " + std::to_string(c.level));
        // The third case expects no ad wait although the second began one, so each case runs in a
        // world of its own.
        menus_test::MenusWorld w;
        const auto offer = openOffer(w, c.episode, c.level);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->robotMode->activeSelf(), c.practiceShown);
        EXPECT_EQ(offer->breakStack->activeSelf(), !c.practiceShown);
        offer->startBonusGame();
        EXPECT_EQ(PluginCallBacksManager::isWaitingForAd(), c.reward != nullptr);
        if (c.reward) {
            // target gives null unless the stored callable is exactly a plain function pointer, so
            // it is asserted before it is dereferenced.
            const auto* stored = PluginCallBacksManager::reward.target<void (*)()>();
            ASSERT_TRUE(stored);
            EXPECT_EQ(*stored, c.reward);
        }
    }
}

TEST(MiniGameDialogue, ClosingGoesBackToTheMapOneEpisodeOnEvenPastTheHighest) {
    menus_test::MenusWorld w;
    const auto offer = openOffer(w, 3, 5);
    // Taken before the close: the handle turns false once the root is destroyed, which is what the
    // check after the step reads.
    const auto root = offer->object().root();
    offer->close();
    // The highest episode is 3, so a 4 here shows that the move on is not capped at it.
    EXPECT_EQ(game::MapProgressManager::Episode, 4);
    w.eng().step();
    EXPECT_FALSE(root);
    EXPECT_TRUE(game::MainMenuListener::Share) << "the bridge's map return opens the main menu";
}

TEST(MiniGameDialogue, AModeRewardTakesTheOfferAwayWhenNoMainMenuIsOpen) {
    menus_test::MenusWorld w;
    // With a main menu open the case under test would not arise; the step lets the destruction
    // finish before the offer is opened.
    if (const auto menu = game::MainMenuListener::Share) menu->object().root()->destroy();
    w.eng().step();
    const auto offer = openOffer(w, 2, 5);
    const auto root = offer->object().root();
    // An empty builder under this name, so that spawning the template gives a bare object and no
    // bout runs here.
    w.eng().registerTemplate("PracticeWithMachine", [](engine::Object&) {});
    PluginCallBacksManager::UnlockModeRobot();
    w.eng().step();
    EXPECT_FALSE(root);
    EXPECT_EQ(w.eng().store().getInt("UnlockedModeRobot"), 1);
}

} // namespace
