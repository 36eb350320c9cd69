// The rewarded road end to end: a whole game process, the ad played by the mediation stand-in,
// the pending reward stored by the test (as an offering screen will).
#include <string>

#include <gtest/gtest.h>

#include "monetisation/AdController.hpp"
#include "monetisation/GameOnDisk.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Subscription.hpp"
#include "state/GameConstants.hpp"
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
    engine::Subscription heard = AdController::gaveRewardMethod.subscribe([this] { ++count; });
};

// Asks for a rewarded ad and lets it play to its end (and the next one load).
void watchRewardedAd(GameOnDisk& g) {
    ASSERT_EQ(g.run("call AdController ShowAd 2"), "ok");
    ASSERT_EQ(g.run("advance 12"), "ok");
}

bool noticeShown(GameOnDisk& g) { return g.run("screens").find("PopUpDialog(Clone)") != std::string::npos; }

TEST(RewardHub, APaidAdGrantsThePendingRewardOnceSavedAndRefreshesTheHeader) {
    testing_support::TempDir data;
    {
        GameOnDisk g(data.path());
        g.startToMenu();
        Payouts payouts;
        ASSERT_EQ(GameConstants::getCoins(), 100);

        PluginCallBacksManager::reward = &PluginCallBacksManager::GetFreeCoins;
        watchRewardedAd(g);
        EXPECT_EQ(payouts.count, 1);
        EXPECT_EQ(GameConstants::getCoins(), 150);
        EXPECT_EQ(g.run(std::string("text ") + kCoinsLabel), "150");
        EXPECT_FALSE(PluginCallBacksManager::hasPendingReward());

        // A later ad that nobody stored a reward for pays out the stale one no more.
        watchRewardedAd(g);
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
    PluginCallBacksManager::reward = [&] {
        ++first;
        PluginCallBacksManager::RequestReward([&] { ++second; });
    };
    watchRewardedAd(g);  // the rewarded ad, then the substitute the first reward asked for
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(PluginCallBacksManager::hasPendingReward());

    watchRewardedAd(g);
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
    PluginCallBacksManager::reward = &PluginCallBacksManager::GetFreeCoins;
    ASSERT_EQ(g.run("timescale 0"), "ok");  // a fight frozen behind the offer

    ASSERT_EQ(g.run("call AdController ShowAd 2"), "ok");
    if (c.notice) {
        EXPECT_TRUE(noticeShown(g));
        EXPECT_EQ(g.engine().clock().timeScale(), 1.0);
        EXPECT_FALSE(GameConstants::koMode);
        ASSERT_EQ(g.run("advance 2"), "ok");
        EXPECT_FALSE(noticeShown(g)) << "the notice goes by itself";
    } else {
        ASSERT_EQ(g.run("advance 4"), "ok");
        EXPECT_FALSE(noticeShown(g));
    }
    EXPECT_EQ(GameConstants::getCoins(), 100);
    EXPECT_FALSE(PluginCallBacksManager::hasPendingReward());

    ASSERT_EQ(g.run("timescale 1"), "ok");
    ASSERT_EQ(g.run("ad fill"), "ok");
    ASSERT_EQ(g.run("advance 7"), "ok");  // the network loads a fresh ad
    watchRewardedAd(g);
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
        PluginCallBacksManager::reward = &PluginCallBacksManager::UnlockModeKO;
        watchRewardedAd(g);
        EXPECT_EQ(g.storedInt("TotalModeAdds3"), 1);
        EXPECT_EQ(g.storedInt("UnlockedModeKnockout"), 0) << "one ad only counts";

        PluginCallBacksManager::reward = &PluginCallBacksManager::UnlockModeKO;
        watchRewardedAd(g);
        EXPECT_EQ(g.storedInt("UnlockedModeKnockout"), 1);
        g.quit();
    }
    GameOnDisk next(data.path());
    next.startToMenu();
    EXPECT_EQ(GameConstants::GetModeSelectionKnockout(), 1);
}

} // namespace
