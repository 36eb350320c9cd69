// The rewarded road end to end: a whole game process, the ad played by the mediation stand-in,
// the pending reward stored by the test (as an offering screen will).
#include <string>

#include <gtest/gtest.h>

#include "monetisation/AdController.hpp"
#include "monetisation/GameOnDisk.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "platform/engine/Subscription.hpp"
#include "state/GameConstants.hpp"
#include "support/GameStatics.hpp"
#include "support/TempDir.hpp"

namespace {

using game::AdController;
using game::GameConstants;
using game::PluginCallBacksManager;
using monetisation_test::GameOnDisk;

constexpr const char* kCoinsLabel = "Canvas/Header/Bar/CoinsLabel";

// Counts payouts of the controller, so a test knows an ad really paid when nothing was granted.
struct Payouts {
    int count = 0;
    engine::Subscription heard = AdController::gaveRewardMethod.subscribe([this](AdController::RewardTicket) { ++count; });
};

// Lets the ad play to its end (and the next one load).
void watchToTheEnd(GameOnDisk& g) { ASSERT_EQ(g.run("advance 12"), "ok"); }

// Asks for a rewarded ad as a screen does through the hub, and watches it.
void watchRewardedAd(GameOnDisk& g, const std::string& reward) {
    ASSERT_EQ(g.run("reward " + reward), "ok");
    watchToTheEnd(g);
}

bool noticeShown(GameOnDisk& g) { return g.run("screens").find("PopUpDialog(Clone)") != std::string::npos; }

TEST(RewardHub, APaidAdGrantsThePendingRewardOnceSavedAndRefreshesTheHeader) {
    testing_support::TempDir data;
    {
        GameOnDisk g(data.path());
        g.startToMenu();
        Payouts payouts;
        ASSERT_EQ(GameConstants::getCoins(), 100);

        watchRewardedAd(g, "GetFreeCoins");
        EXPECT_EQ(payouts.count, 1);
        EXPECT_EQ(GameConstants::getCoins(), 150);
        EXPECT_EQ(g.run(std::string("text ") + kCoinsLabel), "150");
        EXPECT_FALSE(PluginCallBacksManager::hasPendingReward());

        // A later ad asked for past the hub pays out no reward of the hub's.
        PluginCallBacksManager::reward = &PluginCallBacksManager::GetFreeCoins;
        ASSERT_EQ(g.run("call AdController ShowAd 2"), "ok");
        watchToTheEnd(g);
        EXPECT_EQ(payouts.count, 2);
        EXPECT_EQ(GameConstants::getCoins(), 150);
    }  // killed: nothing flushed on the way out
    GameOnDisk next(data.path());
    EXPECT_EQ(next.storedInt("COINS_KEY"), 150);
}

TEST(RewardHub, ARewardThatAsksForAnotherAdIsPaidOnceByTheNextAd) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    g.startToMenu();
    // Right after a rewarded close the rewarded ad rests, so the second request plays the substitute.
    AdController::instance->CallMediationIntersititial = true;
    int first = 0;
    int second = 0;
    ASSERT_TRUE(PluginCallBacksManager::RequestReward([&] {
        ++first;
        EXPECT_TRUE(PluginCallBacksManager::RequestReward([&] { ++second; })) << "the first request is answered";
    }));
    watchToTheEnd(g);  // the rewarded ad, then the substitute the first reward asked for
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(PluginCallBacksManager::hasPendingReward());
    EXPECT_FALSE(PluginCallBacksManager::isWaitingForAd());

    ASSERT_EQ(g.run("call AdController ShowAd 2"), "ok");
    watchToTheEnd(g);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

struct NoPayoutCase {
    const char* name;
    const char* adOutcome;
    bool notice;  // the no-video notice and the unfrozen game
};

class RewardHubWithoutPayout : public ::testing::TestWithParam<NoPayoutCase> {};

TEST_P(RewardHubWithoutPayout, GrantsNothingAndALaterPaidAdPaysNoStaleReward) {
    const NoPayoutCase& c = GetParam();
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    ASSERT_EQ(g.run(std::string("ad ") + c.adOutcome), "ok");
    g.startToMenu();
    Payouts payouts;
    GameConstants::koMode = true;
    ASSERT_EQ(g.run("timescale 0"), "ok");  // a fight frozen behind the offer

    ASSERT_EQ(g.run("reward GetFreeCoins"), "ok");
    if (c.notice) {
        EXPECT_TRUE(noticeShown(g));
        EXPECT_EQ(g.engine().clock().timeScale(), 1.0);
        EXPECT_FALSE(GameConstants::koMode);
        ASSERT_EQ(g.run("advance 2"), "ok");
        EXPECT_FALSE(noticeShown(g)) << "the notice goes by itself";
    } else {
        ASSERT_EQ(g.run("advance 5"), "ok");  // the early close, and the grace for a late reward
        EXPECT_FALSE(noticeShown(g));
    }
    EXPECT_EQ(GameConstants::getCoins(), 100);
    EXPECT_FALSE(PluginCallBacksManager::hasPendingReward());
    EXPECT_FALSE(PluginCallBacksManager::isWaitingForAd());

    ASSERT_EQ(g.run("timescale 1"), "ok");
    ASSERT_EQ(g.run("ad fill"), "ok");
    ASSERT_EQ(g.run("advance 7"), "ok");  // the network loads a fresh ad
    ASSERT_EQ(g.run("call AdController ShowAd 2"), "ok");
    watchToTheEnd(g);
    EXPECT_EQ(payouts.count, 1);
    EXPECT_EQ(GameConstants::getCoins(), 100);
}

INSTANTIATE_TEST_SUITE_P(Reward, RewardHubWithoutPayout,
                         ::testing::Values(NoPayoutCase{"NoAdAvailable", "nofill", true},
                                           NoPayoutCase{"ClosedWithoutReward", "close-without-reward", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RewardHub, AModeUnlockNeedsExactlyTwoPaidAdsAndSurvivesARestart) {
    testing_support::TempDir data;
    {
        GameOnDisk g(data.path());
        g.startToMenu();
        watchRewardedAd(g, "UnlockModeKO");
        EXPECT_EQ(g.storedInt("TotalModeAdds3"), 1);
        EXPECT_EQ(g.storedInt("UnlockedModeKnockout"), 0) << "one ad only counts";

        watchRewardedAd(g, "UnlockModeKO");
        EXPECT_EQ(g.storedInt("UnlockedModeKnockout"), 1);
        g.quit();
    }
    GameOnDisk next(data.path());
    next.startToMenu();
    EXPECT_EQ(GameConstants::GetModeSelectionKnockout(), 1);
}

// ---------------------------------------------------------------- tickets

// A hub and a controller whose rewarded ad hangs, so the hub's request waits as long as a test likes.
struct WaitingHub {
    WaitingHub() {
        testing_support::resetGameStatics();
        game::registerMonetisationTemplates(w.eng());
        w.eng().createObject("PluginCallBacksManager")->add<PluginCallBacksManager>();
        controller = w.startController();
    }
    ~WaitingHub() { testing_support::resetGameStatics(); }
    monetisation_test::World w;
    engine::Handle<AdController> controller;
};

TEST(RewardHubTickets, AnAnswerSettlesOnlyTheRequestItNames) {
    WaitingHub hub;
    hub.w.sdks().setAdOutcome(sdk::AdOutcome::Silent);
    int granted = 0;
    ASSERT_TRUE(PluginCallBacksManager::RequestReward([&] { ++granted; }));
    const AdController::RewardTicket mine = PluginCallBacksManager::rewardTicket;
    ASSERT_NE(mine, 0u);
    hub.w.eng().advance(1.0);
    ASSERT_TRUE(hub.w.eng().clock().isHeldStill()) << "the ad holds the game";

    AdController::gaveRewardMethod.raise(mine + 1);
    AdController::noRewardedVideoMethod.raise(mine + 1);
    AdController::cancelRewardedAdMethod.raise(mine + 1);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(PluginCallBacksManager::isWaitingForAd());
    EXPECT_TRUE(PluginCallBacksManager::hasPendingReward());
    EXPECT_FALSE(game::PopUpDialog::Share) << "no notice for another request";
    EXPECT_TRUE(hub.w.eng().clock().isHeldStill());
    EXPECT_FALSE(PluginCallBacksManager::RequestReward([&] { granted += 100; })) << "a second tap is ignored";

    AdController::gaveRewardMethod.raise(mine);
    AdController::gaveRewardMethod.raise(mine);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(PluginCallBacksManager::isWaitingForAd());
}

TEST(RewardHubTickets, NoVideoWhileAnotherAdIsOnScreenLeavesTheGameHeldByThatAd) {
    testing_support::resetGameStatics();
    monetisation_test::World w;
    w.sdks().setAdOutcome(sdk::AdKind::Rewarded, sdk::AdOutcome::NoFill);
    game::registerMonetisationTemplates(w.eng());
    w.eng().createObject("PluginCallBacksManager")->add<PluginCallBacksManager>();
    auto controller = w.startController();
    w.eng().advance(11.0);
    controller->ShowAd(AdController::AdType::INTERSTITIAL);
    w.eng().advance(0.5);
    ASSERT_TRUE(w.eng().clock().isHeldStill());

    EXPECT_TRUE(PluginCallBacksManager::RequestReward(&PluginCallBacksManager::GetFreeCoins));
    EXPECT_EQ(w.outcomes, (monetisation_test::Outcomes{0, 0, 1}));
    EXPECT_TRUE(game::PopUpDialog::Share) << "the notice";
    EXPECT_EQ(w.eng().clock().timeScale(), 1.0) << "the hub puts the game's speed back";
    EXPECT_EQ(w.eng().clock().effectiveTimeScale(), 0.0) << "the fight stays still behind the interstitial";
    w.eng().advance(4.0);
    EXPECT_EQ(w.eng().clock().effectiveTimeScale(), 1.0) << "and runs again when it has gone";
    testing_support::resetGameStatics();
}

} // namespace
