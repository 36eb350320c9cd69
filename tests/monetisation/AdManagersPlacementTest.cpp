/*
 * Loads the shipped settings into a simulated engine and checks that the placed managers come up
 * and stay alive after their scene is replaced. Each test builds its own World, registers a
 * Managers scene and an empty MainMenu, and loads them in that order with simulated time in
 * between. The instance handles are read after the change of scene, so they prove survival and not
 * just creation. Each test ends with a rewarded request, which shows that the whole chain still
 * pays.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "monetisation/AdController.hpp"
#include "monetisation/AdNetworkController.hpp"
#include "monetisation/AdNetworkInitializationManager.hpp"
#include "monetisation/AppOpenAdLauncher.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/LiveOpsAnalyticsManager.hpp"
#include "monetisation/MonetisationSetup.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/TavoAnalysisManager.hpp"

namespace {

using game::AdController;
using monetisation_test::Outcomes;
using monetisation_test::World;

nlohmann::json shippedSettings() {
    std::ifstream file(std::string(DOJO_SOURCE_DIR) + "/assets/settings.json");
    // If the file cannot be opened the stream is empty and the parse throws, so the test fails
    // here instead of running on empty settings.
    return nlohmann::json::parse(file);
}

TEST(AdManagersPlacement, TheShippedSettingsStartEveryServiceAndTheManagersOutliveSceneLoads) {
    World w(shippedSettings());
    w.eng().addScene("Managers", [](engine::Engine& e) { game::placeMonetisationManagers(e); });
    // Places nothing, so a manager found after this scene loads must have come from Managers.
    w.eng().addScene("MainMenu", [](engine::Engine&) {});
    w.eng().loadScene("Managers");
    w.eng().advance(3.0);

    const auto controller = AdController::instance;
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->isSdkInitialized);
    EXPECT_TRUE(controller->interstitialAd && controller->interstitialAd->isReady());
    ASSERT_TRUE(game::TavoAnalysisManager::Instance);
    EXPECT_TRUE(game::TavoAnalysisManager::Instance->sendAnalytics);
    EXPECT_EQ(game::TavoAnalysisManager::Instance->remote_Data.size(), 4u);
    EXPECT_TRUE(w.sdks().liveOps().isInitialised());

    w.eng().loadScene("MainMenu");
    w.eng().advance(3.0);
    EXPECT_TRUE(AdController::instance);
    EXPECT_TRUE(game::TavoAnalysisManager::Instance);
    EXPECT_TRUE(game::LiveOpsAnalyticsManager::instance);
    EXPECT_TRUE(game::AnalyticsManager::instance);
    // The count is still one after a second scene load and three more seconds, so surviving
    // managers do not report the day again.
    EXPECT_EQ(w.liveOpsEvents().size(), 1u) << "the day event, once";

    AdController::TryShowAd(AdController::AdType::REWARDED);
    w.eng().advance(6.0);
    EXPECT_EQ(w.outcomes, (Outcomes{1, 0, 0}));
}

TEST(AdManagersPlacement, TheSecondNetworksManagersStartItOnceThePlayerAllowsAdsAndOutliveSceneLoads) {
    World w(shippedSettings());
    w.eng().addScene("Managers", [](engine::Engine& e) {
        game::placeMonetisationManagers(e);
        game::placeAdNetworkManagers(e);
    });
    w.eng().addScene("MainMenu", [](engine::Engine&) {});
    w.answerConsent();  // in the first scene
    w.eng().loadScene("Managers");
    w.eng().advance(3.0);  // the network starts
    ASSERT_TRUE(w.sdks().adNetwork().isInitialised());
    w.eng().loadScene("MainMenu");
    // The start comes about 1.2 s into Managers, so the first load is due near 3.2 s, after the
    // scene change at 3 s: the pending loads have to survive it too.
    w.eng().advance(8.0);  // the first loads, at 2, 4 and 6 s after the start

    const auto net = game::AdNetworkController::Instance;
    ASSERT_TRUE(net);
    EXPECT_TRUE(game::AdNetworkInitializationManager::instance);
    EXPECT_TRUE(game::AppOpenAds::AppOpenAdLauncher::instance);
    EXPECT_TRUE(net->interstitialAdNetworkAd && net->interstitialAdNetworkAd->isReady());
    EXPECT_TRUE(net->staticAdNetworkAd && net->staticAdNetworkAd->isReady());
    EXPECT_TRUE(net->isAdNetworkRWAdAvailable());

    // The ad controller's routes reach it.
    AdController::TryShowAd(AdController::AdType::REWARD_ADNETWORK);
    w.eng().advance(6.0);
    EXPECT_EQ(w.outcomes, (Outcomes{1, 0, 0}));
}

} // namespace
