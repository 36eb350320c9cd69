// App-open ads with the second network scripted: the first chance of a fresh install held back,
// the app-open moment, the foreground return, the four hours, the tier waterfall, and one set of
// handlers per loaded ad.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdNetworkWorld.hpp"
#include "monetisation/AppOpenAdLauncher.hpp"
#include "monetisation/AppOpenAdManager.hpp"
#include "platform/engine/Device.hpp"
#include "platform/sdk/FullScreenAd.hpp"

namespace {

using game::AdConstants;
using game::AppOpenAdManager;
using monetisation_test::LogLines;
using monetisation_test::startAdNetwork;
using monetisation_test::World;

// The game a moment after its start: the network up, the launcher listening, analytics ready.
struct AppOpenGame {
    // A negative value leaves the key unset, as on a fresh install; 1 stands for a later start.
    explicit AppOpenGame(int appOpenCheck) {
        if (appOpenCheck >= 0) w.store().setInt(AppOpenAdManager::kAppOpenCheckKey, appOpenCheck);
        w.placeAnalytics();
        w.eng().createObject("AppOpenAdLauncher")->add<game::AppOpenAds::AppOpenAdLauncher>();
        // The half second this runs also lets the analytics suite finish its start, without which
        // the show events could not be counted.
        startAdNetwork(w);
    }
    AppOpenAdManager& manager() { return AppOpenAdManager::Instance(); }
    int appOpenEvents() const {
        const auto events = w.suiteEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), "ad_app_open"));
    }
    // Reports the return through the network, the way the launcher hears of it, without a pause of
    // the device.
    void backToTheGame() { w.sdks().adNetwork().applicationStateChanged(sdk::AppState::Foreground); }

    World w;
};

TEST(AppOpen, OnAFreshInstallTheFirstWouldBeShowIsHeldBackAndReportsNothing) {
    AppOpenGame g(-1);
    g.manager().LoadAd();  // the app-open moment: a load shows at once
    g.w.eng().advance(0.5);

    EXPECT_EQ(g.w.fullScreenShows, 0);
    EXPECT_EQ(g.appOpenEvents(), 0);
    // The held-back show uses up the fresh install's exception: the key goes from absent to 1, and
    // the next chance may show.
    EXPECT_EQ(g.w.store().getInt(AppOpenAdManager::kAppOpenCheckKey, 0), 1);
    EXPECT_FALSE(g.manager().showShowOpenAdOnOpen);
    EXPECT_TRUE(g.manager().IsAdAvailable()) << "the ad stays for the next chance";
}

TEST(AppOpen, TheNextStartShowsOneAtTheAppOpenMomentAndOnlyThen) {
    AppOpenGame g(1);
    g.manager().LoadAd();
    g.w.eng().advance(0.5);
    EXPECT_EQ(g.w.fullScreenShows, 1);
    EXPECT_EQ(g.appOpenEvents(), 1);
    EXPECT_FALSE(g.manager().showShowOpenAdOnOpen);
}

TEST(AppOpen, TheMomentHasPassedOnceTheMenuSceneIsLoading) {
    AppOpenGame g(1);
    g.manager().showShowOpenAdOnOpen = false;  // as the managers' scene hands over
    // The load still completes, but with the flag off it does not show the ad, which then waits
    // for a return to the game.
    g.manager().LoadAd();
    g.w.eng().advance(0.5);
    EXPECT_EQ(g.w.fullScreenShows, 0);
    EXPECT_TRUE(g.manager().IsAdAvailable());
}

TEST(AppOpen, AReturnFromARewardedAdShowsNoneAndTheNextPlainReturnDoes) {
    AppOpenGame g(1);
    g.manager().showShowOpenAdOnOpen = false;
    g.manager().LoadAd();
    auto controller = g.w.startController();
    controller->ShowAd(game::AdController::AdType::REWARDED);
    g.w.eng().advance(4.0);  // the rewarded ad covers the game, pays and closes
    // This counter takes in full-screen ads of either kind, so 1 is the rewarded ad alone. Its
    // close brought the game back without an app-open ad.
    EXPECT_EQ(g.w.fullScreenShows, 1);
    EXPECT_EQ(g.w.outcomes.gave, 1);
    EXPECT_EQ(g.appOpenEvents(), 0);

    g.backToTheGame();  // the controller's close marked it again; this return clears it
    g.backToTheGame();
    g.w.eng().advance(0.5);
    // Of the two returns only the second shows: the rewarded ad plus one app-open ad make 2.
    EXPECT_EQ(g.w.fullScreenShows, 2);
    EXPECT_EQ(g.appOpenEvents(), 1);
}

TEST(AppOpen, AnAdOlderThanFourHoursIsNotShownAndALoadStarts) {
    AppOpenGame g(1);
    engine::Device::current().wallClock().setFixed(1'800'000'000);
    g.manager().showShowOpenAdOnOpen = false;
    g.manager().LoadAd();
    g.w.eng().advance(0.5);
    const sdk::AdId old = g.manager().ad->id();

    // The wall clock jumps by the whole lifetime while no engine step runs, so the ad's age is the
    // only thing that changes before the return.
    engine::Device::current().wallClock().advance(AppOpenAdManager::kAdLifetimeSeconds);
    g.backToTheGame();
    g.w.eng().advance(0.5);
    EXPECT_EQ(g.w.fullScreenShows, 0);
    ASSERT_TRUE(g.manager().ad);
    // A new id proves that the old ad was replaced. The new one is not shown on arrival, because
    // the app-open moment was switched off above.
    EXPECT_NE(g.manager().ad->id(), old);
    EXPECT_TRUE(g.manager().IsAdAvailable());
}

TEST(AppOpen, ThreeTierFailuresStopAndTheNextRequestStartsAtTierOne) {
    AppOpenGame g(1);
    g.w.sdks().adNetwork().setOutcome(sdk::AdKind::AppOpen, sdk::AdOutcome::NoFill);
    LogLines failures("Failed to load AOA tier");
    g.manager().LoadAd();
    g.w.eng().advance(30.0);
    // One line per tier. Thirty seconds leave room for a fourth try, which must not come.
    ASSERT_EQ(failures.lines.size(), 3u) << "and no more";
    EXPECT_NE(failures.lines[0].find("tier 1 - id: AppOpenAdTier1. Reason: "), std::string::npos) << failures.lines[0];
    EXPECT_NE(failures.lines[2].find("tier 3"), std::string::npos);
    // The index is back at 1 once the last tier has failed; left at 3, the next request would skip
    // the better tiers.
    EXPECT_EQ(g.manager().tierIndex, 1);

    g.manager().LoadAd();
    g.w.eng().advance(5.0);
    ASSERT_EQ(failures.lines.size(), 6u);
    EXPECT_NE(failures.lines[3].find("tier 1"), std::string::npos);
}

TEST(AppOpen, WithAdsRemovedLoadsHappenButShowsDoNot) {
    AppOpenGame g(1);
    // Zero under this key means that ads are removed. It blocks both chances here, the end of the
    // load and the return, but not the load itself.
    g.w.store().setInt("ADS_KEY", 0);
    g.manager().LoadAd();
    g.w.eng().advance(0.5);
    EXPECT_TRUE(g.manager().IsAdAvailable());
    g.backToTheGame();
    g.w.eng().advance(0.5);
    EXPECT_EQ(g.w.fullScreenShows, 0);
}

TEST(AppOpen, AClosedAdIsFollowedByOneLoadAndNoSecondAd) {
    AppOpenGame g(1);
    // A LoadAd call during a running load writes this line, so an empty list shows that the close
    // asked for one load only.
    LogLines loads("AppOpenAdManager.LoadAd: a load is under way");
    g.manager().LoadAd();
    // By 0.3 s the ad has loaded and is on screen. Its id must be read now, before the close
    // replaces it with the next ad.
    g.w.eng().advance(0.3);
    ASSERT_EQ(g.w.fullScreenShows, 1);
    const sdk::AdId shown = g.manager().ad->id();
    g.w.eng().advance(6.0);  // on screen for 3 s, then closed; its own return to the game comes first

    EXPECT_EQ(g.w.fullScreenShows, 1);
    EXPECT_FALSE(g.manager().isShowingAd);
    EXPECT_FALSE(AdConstants::resumeFromAds);
    ASSERT_TRUE(g.manager().ad);
    EXPECT_NE(g.manager().ad->id(), shown);
    EXPECT_TRUE(loads.lines.empty()) << "no second load was asked for";
}

TEST(AppOpen, AHeldBackShowAndThenARealOneCloseAndReportOnce) {
    // The same ad object meets two show attempts. Handlers attached at both would double the show
    // event, the paid lines and the reload, so the counts of 1 below are the point of the test.
    AppOpenGame g(-1);
    LogLines paid("Paid ad: OPEN_AD");
    LogLines paidEvents("Received paid event. (currency: USD, value: 4000");
    g.manager().LoadAd();
    g.w.eng().advance(0.5);  // held back
    g.backToTheGame();       // the next chance shows it
    g.w.eng().advance(0.2);
    ASSERT_EQ(g.w.fullScreenShows, 1);
    const sdk::AdId shown = g.manager().ad->id();
    g.w.eng().advance(5.0);

    EXPECT_EQ(g.appOpenEvents(), 1);
    EXPECT_EQ(paid.lines.size(), 1u);
    EXPECT_EQ(paidEvents.lines.size(), 1u);
    ASSERT_TRUE(g.manager().ad) << "one reload after the close";
    EXPECT_NE(g.manager().ad->id(), shown);
    // The ad loaded after the close stays in reserve, and the close's own return to the game does
    // not show it.
    EXPECT_EQ(g.w.fullScreenShows, 1);
}

TEST(AppOpen, TheLauncherListensUntilItIsDestroyed) {
    AppOpenGame g(1);
    g.manager().showShowOpenAdOnOpen = false;
    g.manager().LoadAd();
    g.w.eng().advance(0.5);
    LogLines heard("App State changed to : ");
    g.backToTheGame();
    EXPECT_EQ(heard.lines, std::vector<std::string>{"App State changed to : Foreground"});
    g.w.eng().advance(5.0);  // the ad it asked for covers the game and leaves; a new one loads
    ASSERT_EQ(g.w.fullScreenShows, 1);
    // One line from the return above and two from the ad itself, as it covers the game and then
    // leaves it.
    EXPECT_EQ(heard.lines.size(), 3u);

    game::AppOpenAds::AppOpenAdLauncher::instance->object().destroy();
    // The destruction needs a step to take effect, so time runs before the next return is
    // reported.
    g.w.eng().advance(0.1);
    g.backToTheGame();
    g.w.eng().advance(0.5);
    EXPECT_EQ(heard.lines.size(), 3u);
    // An ad was loaded and ready, so the missing show comes from the launcher being gone and not
    // from an empty stock.
    EXPECT_EQ(g.w.fullScreenShows, 1);
}

} // namespace
