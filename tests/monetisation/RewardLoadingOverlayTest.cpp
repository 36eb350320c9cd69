// The reward loading overlay over the ad controller: it waits for an ad, shows it once, or gives up.
#include <gtest/gtest.h>

#include "monetisation/AdController.hpp"
#include "monetisation/GameOnDisk.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/RewardLoadingMenuListiner.hpp"
#include "state/GameConstants.hpp"

namespace {

using game::AdController;
using game::PluginCallBacksManager;
using game::RewardLoadingMenuListiner;
using monetisation_test::Outcomes;
using monetisation_test::World;

struct OverlayWorld {
    World w;
    engine::Handle<engine::Object> overlay;

    OverlayWorld() {
        game::registerMonetisationTemplates(w.eng());
        w.startController();
        w.eng().createObject("PluginCallBacksManager")->add<PluginCallBacksManager>();
        PluginCallBacksManager::reward = &PluginCallBacksManager::GetFreeCoins;
        overlay = w.eng().spawn(RewardLoadingMenuListiner::kTemplatePath);
    }
};

TEST(RewardLoadingOverlay, WithoutAnAnswerItGivesUpAfterItsWaitEvenOverAFrozenGame) {
    OverlayWorld o;
    ASSERT_TRUE(o.overlay);
    o.w.eng().clock().setTimeScale(0);
    o.w.eng().advance(9.0);
    EXPECT_TRUE(o.overlay);
    EXPECT_FALSE(game::PopUpDialog::Share);

    o.w.eng().advance(1.5);
    EXPECT_FALSE(o.overlay);
    EXPECT_TRUE(game::PopUpDialog::Share) << "the no-video notice";
    EXPECT_FALSE(PluginCallBacksManager::hasPendingReward());
    EXPECT_EQ(game::GameConstants::getCoins(), 100);
}

TEST(RewardLoadingOverlay, AReadyAdIsShownOnceAndLaterAnswersAreIgnored) {
    OverlayWorld o;
    AdController::rewardedAdLoadMethod.raise();
    AdController::rewardedAdLoadFailedMethod.raise();
    AdController::rewardedAdLoadMethod.raise();
    o.w.eng().advance(5.0);
    EXPECT_EQ(o.w.outcomes, (Outcomes{1, 0, 0}));
    EXPECT_EQ(game::GameConstants::getCoins(), 150);
    EXPECT_FALSE(o.overlay);

    o.w.eng().advance(10.0);
    EXPECT_FALSE(game::PopUpDialog::Share) << "its wait found the overlay done";
    EXPECT_EQ(o.w.fullScreenShows, 1);
}

} // namespace
