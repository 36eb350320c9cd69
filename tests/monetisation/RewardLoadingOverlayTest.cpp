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

// The hub and the templates; the controller as each test wants it.
struct OverlayWorld {
    World w;
    engine::Handle<engine::Object> overlay;

    OverlayWorld() {
        game::registerMonetisationTemplates(w.eng());
        w.eng().createObject("PluginCallBacksManager")->add<PluginCallBacksManager>();
    }
    // A screen stores its reward and opens the overlay over itself.
    void openOverlay() {
        PluginCallBacksManager::reward = &PluginCallBacksManager::GetFreeCoins;
        overlay = w.eng().spawn(RewardLoadingMenuListiner::kTemplatePath);
        ASSERT_TRUE(overlay);
    }
};

TEST(RewardLoadingOverlay, ShowsTheAdAndPaysThroughTheHubWhetherTheAdIsReadyOrStillLoading) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "an ad is loaded" : "the ad is still loading");
        OverlayWorld o;
        if (ready) o.w.startController();
        else o.w.placeController();  // the network starts and loads on the frames to come
        o.openOverlay();
        EXPECT_EQ(PluginCallBacksManager::isWaitingForAd(), ready) << "a ready ad is asked for at once";

        o.w.eng().advance(6.0);
        EXPECT_EQ(o.w.outcomes, (Outcomes{1, 0, 0}));
        EXPECT_EQ(o.w.fullScreenShows, 1);
        EXPECT_EQ(game::GameConstants::getCoins(), 150);
        EXPECT_FALSE(o.overlay);
        EXPECT_FALSE(game::PopUpDialog::Share);
    }
}

TEST(RewardLoadingOverlay, WithoutAnAnswerItGivesUpAfterItsWaitEvenOverAFrozenGame) {
    OverlayWorld o;
    o.w.sdks().setAdOutcome(sdk::AdOutcome::Silent);  // loads that never end
    o.w.startController();
    o.openOverlay();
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

TEST(RewardLoadingOverlay, OnlyItsFirstOutcomeActs) {
    OverlayWorld o;
    o.w.startController();
    o.openOverlay();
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
