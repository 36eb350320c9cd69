// The second ad network's controller with the stand-ins scripted: what each kind does with ads on
// and off, the loads and their back-off, the rewarded ad that pays at its reward, the interval,
// the medium rectangle, and the start-up manager's consent rule.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AdNetworkController.hpp"
#include "monetisation/AdNetworkInitializationManager.hpp"
#include "monetisation/AdNetworkWorld.hpp"
#include "platform/engine/Device.hpp"
#include "platform/sdk/BannerAd.hpp"
#include "platform/sdk/FullScreenAd.hpp"

namespace {

using game::AdConstants;
using game::AdController;
using game::AdNetworkController;
using monetisation_test::LogLines;
using monetisation_test::Outcomes;
using monetisation_test::placeAdNetwork;
using monetisation_test::startAdNetwork;
using monetisation_test::stepUntil;
using monetisation_test::World;
using AdType = AdController::AdType;
using Banner = AdController::BannerAdTypes;
using Net = engine::Handle<AdNetworkController>;

// An empty handle and an ad that is still loading both count as not loaded, so a test can ask at
// any moment without checking the handle first.
bool loaded(const std::shared_ptr<sdk::FullScreenAd>& ad) { return ad && ad->isReady(); }

// The controller with every full-screen kind loaded, the ad controller beside it.
Net loadedNetwork(World& w, engine::Handle<AdController>& controller) {
    controller = w.startController();
    auto net = placeAdNetwork(w);
    // The network has to be running before the three loads below, because a load asked of a
    // network that has not started is dropped and not retried.
    startAdNetwork(w);
    net->LoadAdNetworkStaticAd();
    net->LoadAdNetworkInterstitialAd();
    net->LoadRewardedAd();
    // The network answers a load in a fraction of a second, so half a second is enough for all
    // three. Loading directly avoids the 2, 4 and 6 s delays of the start-up loads.
    w.eng().advance(0.5);
    return net;
}

// ---------------------------------------------------------------- showAd and loadAd by kind

struct ShowCase {
    const char* name;
    AdType kind;
    // Stored under ADS_KEY: 1 leaves ads on, 0 is the state once they have been removed.
    int adsKey;
    int shows;
    // The counts are, in order, rewards given, requests cancelled and requests ended with no ad.
    // An empty value expects no answer of any sort.
    Outcomes outcomes;
};

// The three loadable kinds are ready in every row, so when one of them shows nothing it was the
// stored switch that refused it and not a missing ad.
class AdNetworkShowAd : public ::testing::TestWithParam<ShowCase> {};

TEST_P(AdNetworkShowAd, ShowsWhatTheKindAndTheStoredSwitchAllow) {
    const ShowCase& c = GetParam();
    World w;
    engine::Handle<AdController> controller;
    auto net = loadedNetwork(w, controller);
    // Written after the loads, so the row tests the switch at the moment of the show, with an ad
    // already waiting.
    w.store().setInt("ADS_KEY", c.adsKey);

    net->showAd(c.kind, false);
    w.eng().advance(4.0);
    EXPECT_EQ(w.fullScreenShows, c.shows);
    EXPECT_EQ(w.outcomes, c.outcomes);
}

// Removing ads stops the interstitial and the static ad but not the rewarded one, which still
// shows and pays. The rewarded interstitial shows nothing yet answers with no ad, so its requester
// is not left waiting. The last two rows are ignored outright: no show and no answer.
INSTANTIATE_TEST_SUITE_P(
    AdNetwork, AdNetworkShowAd,
    ::testing::Values(ShowCase{"InterstitialAdsOn", AdType::INTERSTITIAL_ADNETWORK, 1, 1, {}},
                      ShowCase{"InterstitialAdsRemoved", AdType::INTERSTITIAL_ADNETWORK, 0, 0, {}},
                      ShowCase{"StaticAdsOn", AdType::STATIC_ADNETWORK, 1, 1, {}},
                      ShowCase{"StaticAdsRemoved", AdType::STATIC_ADNETWORK, 0, 0, {}},
                      ShowCase{"RewardedAdsOn", AdType::REWARD_ADNETWORK, 1, 1, {1, 0, 0}},
                      ShowCase{"RewardedAdsRemoved", AdType::REWARD_ADNETWORK, 0, 1, {1, 0, 0}},
                      ShowCase{"RewardedInterstitialIsNeverAnAd", AdType::REWARDED_INTERSTITIAL_ADNETWORK, 1, 0, {0, 0, 1}},
                      ShowCase{"AppOpenIsNotThisRoute", AdType::OPEN_AD, 1, 0, {}},
                      ShowCase{"MediationKindsAreNotOurs", AdType::INTERSTITIAL, 1, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoadCase {
    const char* name;
    AdType kind;
    int adsKey;
    // No row expects more than one of these to be true, so the test also proves that loading one
    // kind does not set off another.
    bool staticLoaded, interstitialLoaded, rewardedLoaded;
};

class AdNetworkLoadAd : public ::testing::TestWithParam<LoadCase> {};

TEST_P(AdNetworkLoadAd, LoadsWhatTheKindAndTheStoredSwitchAllow) {
    const LoadCase& c = GetParam();
    World w;
    auto net = placeAdNetwork(w);
    startAdNetwork(w);
    // Here the switch is written before the load, the reverse of the show test, because the load
    // itself is what it must stop.
    w.store().setInt("ADS_KEY", c.adsKey);

    net->loadAd(c.kind);
    w.eng().advance(0.5);
    EXPECT_EQ(loaded(net->staticAdNetworkAd), c.staticLoaded);
    EXPECT_EQ(loaded(net->interstitialAdNetworkAd), c.interstitialLoaded);
    EXPECT_EQ(loaded(net->rewardedAd), c.rewardedLoaded);
}

// The rewarded ad loads with the switch at 0 as well, which matches the show side: a player who
// removed ads can still choose to watch one for a reward.
INSTANTIATE_TEST_SUITE_P(AdNetwork, AdNetworkLoadAd,
                         ::testing::Values(LoadCase{"InterstitialAdsOn", AdType::INTERSTITIAL_ADNETWORK, 1, false, true, false},
                                           LoadCase{"InterstitialAdsRemoved", AdType::INTERSTITIAL_ADNETWORK, 0, false, false, false},
                                           LoadCase{"StaticAdsOn", AdType::STATIC_ADNETWORK, 1, true, false, false},
                                           LoadCase{"StaticAdsRemoved", AdType::STATIC_ADNETWORK, 0, false, false, false},
                                           LoadCase{"RewardedAdsOn", AdType::REWARD_ADNETWORK, 1, false, false, true},
                                           LoadCase{"RewardedAdsRemoved", AdType::REWARD_ADNETWORK, 0, false, false, true},
                                           LoadCase{"AppOpenIsNotThisRoute", AdType::OPEN_AD, 1, false, false, false},
                                           LoadCase{"RewardedInterstitialIsNeverAnAd",
                                                    AdType::REWARDED_INTERSTITIAL_ADNETWORK, 1, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- loads

struct RetryCase {
    const char* name;
    sdk::AdKind kind;
    // Each kind has its own load method, attempt counter and loading flag. Pointers to members let
    // one test body drive all three through the same steps.
    void (AdNetworkController::*load)();
    int AdNetworkController::*attempts;
    bool AdNetworkController::*loading;
    // What the loading flag reads during the wait between a failure and the next try. Static and
    // interstitial keep it set through the back-off, while rewarded clears it at each failure.
    bool loadingStaysSet;
};

class AdNetworkRetry : public ::testing::TestWithParam<RetryCase> {};

TEST_P(AdNetworkRetry, FailedLoadsTryAgainAfterTwoToTheAttemptsCappedAtSixtyFourSeconds) {
    const RetryCase& c = GetParam();
    World w;
    auto net = placeAdNetwork(w);
    startAdNetwork(w);
    // From here each load of this kind fails, so the attempt counter only climbs and no success
    // can reset the back-off halfway.
    w.sdks().adNetwork().setOutcome(c.kind, sdk::AdOutcome::NoFill);

    ((*net).*c.load)();
    std::vector<double> failedAt;
    // Eight failures give seven gaps. The sixth wait is 2^6 = 64 s by itself; the seventh would be
    // 2^7 = 128 s, so only that one proves the cap.
    for (int n = 1; n <= 8; ++n) {
        // The limit of 70 s has to exceed the longest gap, 64 s of waiting plus 0.2 s for the
        // failure. A retry that never comes then ends the test here.
        ASSERT_TRUE(stepUntil(w, [&] { return (*net).*c.attempts >= n; }, 70.0)) << "failure " << n;
        failedAt.push_back(w.eng().clock().preciseUnscaledTime());
        // Read right after the failure, while the next try is still waiting.
        EXPECT_EQ((*net).*c.loading, c.loadingStaysSet);
    }
    // Each try takes the network's 0.2 s to fail on top of the wait before it.
    const std::vector<double> waits{2, 4, 8, 16, 32, 64, 64};
    // For example, after failure 3 the wait is 2^3 = 8 s, so failure 4 is expected 8.2 s later,
    // within 0.05 s.
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(failedAt[i + 1] - failedAt[i], waits[i] + 0.2, 0.05) << "after failure " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(AdNetwork, AdNetworkRetry,
                         ::testing::Values(RetryCase{"Static", sdk::AdKind::Static, &AdNetworkController::LoadAdNetworkStaticAd,
                                                     &AdNetworkController::staticRetryAttempt,
                                                     &AdNetworkController::isLoadingAdNetworkStaticAd, true},
                                           RetryCase{"Interstitial", sdk::AdKind::Interstitial,
                                                     &AdNetworkController::LoadAdNetworkInterstitialAd,
                                                     &AdNetworkController::interstitialRetryAttempt,
                                                     &AdNetworkController::isLoadingAdNetworkInterstitialAd, true},
                                           RetryCase{"Rewarded", sdk::AdKind::Rewarded, &AdNetworkController::LoadRewardedAd,
                                                     &AdNetworkController::rewardRetryAttempt,
                                                     &AdNetworkController::isRewardedAdAdBeingLoaded, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MemoryCase {
    const char* name;
    // The two rows sit on either side of the limit: 2048 is still refused and 2049 is the first
    // size that loads.
    int memoryMb;
    bool loads;
};

class AdNetworkMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(AdNetworkMemory, ADeviceOf2048MegabytesOrLessLoadsNoFullScreenAd) {
    const MemoryCase& c = GetParam();
    World w;
    // Set before the controller is placed, so the size is already in force whenever the controller
    // reads it.
    engine::Device::current().setSystemMemoryMb(c.memoryMb);
    auto net = placeAdNetwork(w);
    startAdNetwork(w);
    net->LoadAd();  // the first loads after the start, at 2, 4 and 6 s
    // The last of the three loads begins at 6 s, which leaves it one second to finish.
    w.eng().advance(7.0);
    EXPECT_EQ(loaded(net->interstitialAdNetworkAd), c.loads);
    EXPECT_EQ(loaded(net->staticAdNetworkAd), c.loads);
    EXPECT_EQ(loaded(net->rewardedAd), c.loads);

    net->showAd(AdType::STATIC_ADNETWORK, false);
    w.eng().advance(0.5);
    // On the small device a direct show must not get round the limit by fetching an ad of its own;
    // half a second would be enough for such a load to finish.
    EXPECT_EQ(w.fullScreenShows, c.loads ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(AdNetwork, AdNetworkMemory,
                         ::testing::Values(MemoryCase{"Low", 2048, false}, MemoryCase{"JustEnough", 2049, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdNetworkLoads, NothingLoadsWhileTheNetworkHasNotStartedAndNoRetryRunsAgainstIt) {
    World w;
    auto net = placeAdNetwork(w);
    net->LoadAdNetworkStaticAd();
    net->LoadAdNetworkInterstitialAd();
    net->LoadRewardedAd();
    // Longer than the longest back-off of 64 s, so a retry scheduled by one of these calls would
    // have run by now and left a mark on its counter.
    w.eng().advance(100.0);
    EXPECT_FALSE(net->staticAdNetworkAd || net->interstitialAdNetworkAd || net->rewardedAd);
    // The attempts count upwards from 0, so a sum of 0 means that none of the three moved.
    EXPECT_EQ(net->staticRetryAttempt + net->interstitialRetryAttempt + net->rewardRetryAttempt, 0);
    EXPECT_FALSE(net->isLoadingAdNetworkStaticAd || net->isLoadingAdNetworkInterstitialAd || net->isRewardedAdAdBeingLoaded);
}

TEST(AdNetworkLoads, AShowBetweenACloseAndTheDelayedReloadLoadsAFreshAdInsteadOfShowingTheSpentOne) {
    World w;
    engine::Handle<AdController> controller;
    auto net = loadedNetwork(w, controller);
    // Collects the log lines with this text and has to exist before the first show, so that a
    // failed show anywhere in the test is caught.
    LogLines failures("failed to show");

    net->showAd(AdType::INTERSTITIAL_ADNETWORK, false);
    // The controller drops its handle when the ad closes, so this stops just after the close,
    // inside the 2 s before the delayed reload.
    ASSERT_TRUE(stepUntil(w, [&] { return w.fullScreenShows == 1 && !net->interstitialAdNetworkAd; }, 5.0));
    net->showAd(AdType::INTERSTITIAL_ADNETWORK, false);  // the reload is 2 s away
    // The second request found no ad and began a load at once instead of waiting for the reload.
    // It shows nothing itself; the third request below plays the fresh ad.
    EXPECT_TRUE(net->isLoadingAdNetworkInterstitialAd);
    w.eng().advance(0.5);
    net->showAd(AdType::INTERSTITIAL_ADNETWORK, false);
    w.eng().advance(0.5);
    EXPECT_EQ(w.fullScreenShows, 2);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(failures.lines.empty()) << failures.lines.front();
}

// ---------------------------------------------------------------- rewarded roads

TEST(AdNetworkRewarded, ASubstituteInterstitialThatClosesGrantsTheRequestThroughTheDecision) {
    World w;
    // With no fill for either mediation kind, the request has nothing to play there and falls
    // through to the second network's interstitial.
    w.sdks().mediation().setOutcome(sdk::AdKind::Rewarded, sdk::AdOutcome::NoFill);
    w.sdks().mediation().setOutcome(sdk::AdKind::Interstitial, sdk::AdOutcome::NoFill);
    // This switch lets an interstitial stand in for a rewarded ad.
    auto controller = w.startController([](AdController& c) { c.CallMediationIntersititialAndAdNetworkIntersititial = true; });
    auto net = placeAdNetwork(w);
    startAdNetwork(w);
    net->LoadAdNetworkInterstitialAd();
    w.eng().advance(0.5);

    // The ticket identifies one request. The World records each answered ticket, so the test can
    // tell that this request was answered, and only once.
    const auto ticket = AdController::NewRewardTicket();
    controller->ShowRewarded(ticket);
    w.eng().advance(2.0);
    // An interstitial has no reward signal of its own, so its close is the moment that grants the
    // request. After 2 s it is still open.
    EXPECT_EQ(w.outcomes, Outcomes{}) << "not before the close";
    w.eng().advance(2.0);
    EXPECT_EQ(w.outcomes, (Outcomes{1, 0, 0}));
    EXPECT_EQ(w.answered, std::vector<AdController::RewardTicket>{ticket});
    EXPECT_FALSE(AdConstants::isShowingMediationIntersititialReward);
}

TEST(AdNetworkRewarded, PaysTheRequestAtTheRewardWhileTheAdIsStillOnScreenAndRefusesASecondRequest) {
    World w;
    engine::Handle<AdController> controller;
    auto net = loadedNetwork(w, controller);

    const auto first = AdController::NewRewardTicket();
    controller->ShowRewarded(first, AdType::REWARD_ADNETWORK);
    // Stops at the first step that sees the reward, before the ad has had time to close, which is
    // what the on-screen check below relies on.
    ASSERT_TRUE(stepUntil(w, [&] { return w.outcomes.gave == 1; }, 4.0));
    ASSERT_TRUE(net->rewardedAd);
    EXPECT_TRUE(net->rewardedAd->isOnScreen()) << "paid before its close";

    const auto second = AdController::NewRewardTicket();
    controller->ShowRewarded(second, AdType::REWARD_ADNETWORK);
    w.eng().advance(4.0);
    // The second request ended with no ad because the first still held the screen. The first ad
    // closes during these 4 s, and the single reward shows that its close neither pays again nor
    // cancels.
    EXPECT_EQ(w.outcomes, (Outcomes{1, 0, 1}));
    EXPECT_EQ(w.answered, (std::vector<AdController::RewardTicket>{first, second}));
}

TEST(AdNetworkRewarded, AnEarlyCloseGrantsNothingAndCancelsOnceTheGraceForALateRewardIsOver) {
    World w;
    engine::Handle<AdController> controller;
    auto net = loadedNetwork(w, controller);
    // Set after the ad has loaded normally, so it changes how the show ends and not whether there
    // is an ad.
    w.sdks().adNetwork().setOutcome(sdk::AdKind::Rewarded, sdk::AdOutcome::CloseWithoutReward);

    const auto ticket = AdController::NewRewardTicket();
    controller->ShowRewarded(ticket, AdType::REWARD_ADNETWORK);
    w.eng().advance(1.5);  // closed after 1 s
    // Half a second into the grace that follows the close. Cancelling already here would lose a
    // reward that the network reports just after the close.
    EXPECT_EQ(w.outcomes, Outcomes{});
    w.eng().advance(2.0);  // the controller's grace of 2 s
    // By now 3.5 s have passed, beyond the close at 1 s plus the grace of 2 s.
    EXPECT_EQ(w.outcomes, (Outcomes{0, 1, 0}));
    EXPECT_EQ(w.answered, std::vector<AdController::RewardTicket>{ticket});
}

TEST(AdNetworkRewarded, AShowThatNeverAnswersIsEndedByTheControllersWatchdog) {
    World w;
    engine::Handle<AdController> controller;
    auto net = loadedNetwork(w, controller);
    // Makes an open ad hold the game clock still, as a real one does in the background. The
    // watchdog therefore has to count time that goes on while the game is held, or it would never
    // fire.
    w.sdks().adNetwork().setPauseAppWhileBackground(true);
    w.sdks().adNetwork().setOutcome(sdk::AdKind::Rewarded, sdk::AdOutcome::Silent);
    const engine::Clock& clock = w.eng().clock();

    const auto ticket = AdController::NewRewardTicket();
    controller->ShowRewarded(ticket, AdType::REWARD_ADNETWORK);
    w.eng().advance(30.0);
    EXPECT_TRUE(controller->isFullScreenAdShowing());
    EXPECT_TRUE(clock.isHeldStill()) << "the hung ad holds the game";
    // At 30 s, half of the watchdog's limit, the request must still be open.
    EXPECT_EQ(w.outcomes, Outcomes{});
    // Has to come before the watchdog fires, because the replacement ad loads as the hung one is
    // dropped and would otherwise never answer either.
    w.sdks().adNetwork().setOutcome(sdk::AdKind::Rewarded, sdk::AdOutcome::Fill);  // later ads answer
    w.eng().advance(33.0);  // the watchdog's 60 s and the grace's 2 s
    // 63 s have passed in all, just over the 60 s limit plus the 2 s grace, so the screen, the
    // clock and the request must all be released.
    EXPECT_FALSE(controller->isFullScreenAdShowing());
    EXPECT_FALSE(clock.isHeldStill()) << "the hung ad goes with the watchdog's verdict";
    EXPECT_EQ(w.outcomes, (Outcomes{0, 1, 0}));
    EXPECT_EQ(w.answered, std::vector<AdController::RewardTicket>{ticket});

    // A fresh ad loaded as the hung one went: the next request plays it.
    controller->ShowRewarded(AdController::NewRewardTicket(), AdType::REWARD_ADNETWORK);
    w.eng().advance(4.0);
    // The counts add up over the whole test: the 1 in the middle is the hung request, the first 1
    // is this new one.
    EXPECT_EQ(w.outcomes, (Outcomes{1, 1, 0}));
}

TEST(AdNetworkRewarded, NoAdLoadedStartsALoadAndEndsTheRequestWithNoAd) {
    World w;
    auto controller = w.startController();
    auto net = placeAdNetwork(w);
    startAdNetwork(w);

    const auto ticket = AdController::NewRewardTicket();
    controller->ShowRewarded(ticket, AdType::REWARD_ADNETWORK);
    // Checked without advancing time: the answer comes within the call itself, so the requester
    // does not wait for the load that the call began.
    EXPECT_EQ(w.outcomes, (Outcomes{0, 0, 1}));
    EXPECT_TRUE(net->isRewardedAdAdBeingLoaded);
    w.eng().advance(0.5);
    // The new ad is kept for the next request; the one already answered is not revived.
    EXPECT_TRUE(loaded(net->rewardedAd));
}

// ---------------------------------------------------------------- the interval

struct DelayCase {
    const char* name;
    bool shouldAdDelay;
    // Measured from the close of the first interstitial, not from its show or from the reload.
    double secondsAfterClose;
    bool shown;
};

// Each row shows one interstitial, waits for its close and reload, then asks for another at a set
// time after the close. Only the interval can refuse the second one, since an ad is ready by then.
class AdNetworkInterval : public ::testing::TestWithParam<DelayCase> {};

TEST_P(AdNetworkInterval, TheSwitchHoldsTheInterstitialBackForTenSecondsAfterAClose) {
    const DelayCase& c = GetParam();
    World w;
    auto controller = w.startController();
    auto net = placeAdNetwork(w, [&](AdNetworkController& n) { n.shouldAdDelay = c.shouldAdDelay; });
    startAdNetwork(w);
    net->LoadAdNetworkInterstitialAd();
    w.eng().advance(11.0);  // past the interval the ad controller's start opened

    net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
    // The handle empties at the close, so the time read below is the close to within one step.
    ASSERT_TRUE(stepUntil(w, [&] { return w.fullScreenShows == 1 && !net->interstitialAdNetworkAd; }, 5.0));
    const double closedAt = w.eng().clock().preciseUnscaledTime();
    ASSERT_TRUE(stepUntil(w, [&] { return loaded(net->interstitialAdNetworkAd); }, 3.0)) << "the reload";
    // Advances to the row's moment counted from the close. The reload has already used a little
    // over 2 s of it, so a row with a smaller value would ask for a negative step.
    w.eng().advance(closedAt + c.secondsAfterClose - w.eng().clock().preciseUnscaledTime());

    net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
    w.eng().advance(0.2);
    // In the 9.95 s row this check falls at 10.15 s, past the interval, and still expects one
    // show: a refused request is dropped, not held until the interval ends.
    EXPECT_EQ(w.fullScreenShows, c.shown ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(AdNetwork, AdNetworkInterval,
                         ::testing::Values(DelayCase{"HeldBackAtTenSeconds", true, 9.95, false},
                                           DelayCase{"ShownAfterTenSeconds", true, 10.5, true},
                                           DelayCase{"NoIntervalWithoutTheSwitch", false, 3.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the medium rectangle

struct MrecCase {
    const char* name;
    const char* unitId;
    int adsKey;
    // Each refused row differs from the accepted one in a single value, so each condition is shown
    // to be enough to stop the request.
    bool requested;
};

class AdNetworkMrecRequest : public ::testing::TestWithParam<MrecCase> {};

TEST_P(AdNetworkMrecRequest, ARequestNeedsAUnitIdAndAdsOn) {
    const MrecCase& c = GetParam();
    auto settings = monetisation_test::baseSettings();
    // The settings are changed before the World is built, because it takes them in its
    // constructor.
    settings["ads"]["network"]["mrecUnitId"] = c.unitId;
    World w(settings);
    // The controller has its own position type. The last check confirms that Center arrives at the
    // banner as the platform's Centre.
    auto net = placeAdNetwork(w, [](AdNetworkController& n) { n.mrec_banner_Position = AdNetworkController::AdPosition::Center; });
    startAdNetwork(w);
    w.store().setInt("ADS_KEY", c.adsKey);

    net->ShowBannerAd(Banner::MREC_ADNETWORK);
    ASSERT_EQ(static_cast<bool>(net->mrecBannerView), c.requested);
    // The refused rows end here, since the view is empty and the checks below would dereference
    // it.
    if (!c.requested) return;
    EXPECT_EQ(net->mrecBannerView->size(), sdk::BannerSize::MediumRectangle);
    EXPECT_EQ(net->mrecBannerView->position(), sdk::BannerPosition::Centre);
}

INSTANTIATE_TEST_SUITE_P(AdNetwork, AdNetworkMrecRequest,
                         ::testing::Values(MrecCase{"Requested", "net/mrec", 1, true},
                                           MrecCase{"NoUnitId", "", 1, false},
                                           MrecCase{"AdsRemoved", "net/mrec", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdNetworkMrec, OneRequestRunsAtATimeAndItsLoadAndOverlayAreReported) {
    World w;
    // Placed first, so that the load and the tap further down have something to report to.
    w.placeAnalytics();
    auto net = placeAdNetwork(w);
    startAdNetwork(w);

    net->ShowBannerAd(Banner::MREC_ADNETWORK);
    // Keeps hold of the banner, so its state can still be read after the controller has let go of
    // it.
    const auto first = net->mrecBannerView;
    // Another way to ask for the same rectangle. It must not replace the view whose load is still
    // running, or the first banner would be left without an owner.
    net->showNativeBannerAd();
    EXPECT_EQ(net->mrecBannerView, first) << "a second request while one runs is refused";
    w.eng().advance(0.5);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(net->isMrecBannerAdBeingRequested);
    first->tap();
    w.eng().advance(0.1);
    // Exactly two events, in this order, so the refused second request reported nothing.
    EXPECT_EQ(w.suiteEvents(), (std::vector<std::string>{"ad_adnetwork_mrec", "ad_native"}));

    net->HideBannerAd(Banner::MREC_ADNETWORK);
    EXPECT_FALSE(net->mrecBannerView);
    // Hiding destroys the banner instead of keeping it out of sight, so showing it again takes a
    // new request and a new load.
    EXPECT_EQ(first->state(), sdk::BannerAd::State::Destroyed);
}

TEST(AdNetworkMrec, AFailedLoadIsDestroyedAndForgottenAndNotTriedAgain) {
    World w;
    auto net = placeAdNetwork(w);
    startAdNetwork(w);
    w.sdks().adNetwork().setOutcome(sdk::AdKind::Banner, sdk::AdOutcome::NoFill);

    net->ShowBannerAd(Banner::MREC_ADNETWORK);
    w.eng().advance(0.5);
    EXPECT_FALSE(net->mrecBannerView);
    // The flag has to clear on failure too; left set, it would make the request further down look
    // like a second one and refuse it.
    EXPECT_FALSE(net->isMrecBannerAdBeingRequested);
    // Loads succeed again before the long wait, so a hidden retry would leave a view behind and be
    // noticed. Unlike the full-screen kinds, the rectangle has no back-off.
    w.sdks().adNetwork().setOutcome(sdk::AdKind::Banner, sdk::AdOutcome::Fill);
    w.eng().advance(100.0);
    EXPECT_FALSE(net->mrecBannerView) << "no retry until the next request";
    net->ShowBannerAd(Banner::MREC_ADNETWORK);
    w.eng().advance(0.5);
    ASSERT_TRUE(net->mrecBannerView);
    EXPECT_TRUE(net->mrecBannerView->isVisible());
}

// ---------------------------------------------------------------- the network's start

struct StartCase {
    const char* name;
    sdk::ConsentOutcome consent;
    bool networkStarts;
    // How often the start event is expected to be heard.
    int raised;
};

class AdNetworkStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(AdNetworkStart, TheNetworkStartsOnlyWithThePlayersAnswerAllowingAds) {
    const StartCase& c = GetParam();
    World w;
    w.answerConsent(c.consent);
    w.sdks().adNetwork().setStartSucceeds(c.networkStarts);
    int raised = 0;
    // Subscribed before the manager exists, so the event cannot be raised before anyone is
    // listening.
    auto heard = game::AdNetworkInitializationManager::adNetworkSdkInitializationAddition.subscribe([&] { ++raised; });
    w.eng().createObject("AdNetworkInitializationManager")->add<game::AdNetworkInitializationManager>();

    w.eng().advance(6.0);
    EXPECT_EQ(raised, c.raised);
    // The event and the network's own state must agree: it is raised for a start that succeeded
    // and for nothing else.
    EXPECT_EQ(w.sdks().adNetwork().isInitialised(), c.raised == 1);
}

// A refusal and an error in finding the answer are treated alike, and neither starts the network.
// In the last row consent allows the start but the start itself fails, and the event stays silent.
INSTANTIATE_TEST_SUITE_P(AdNetwork, AdNetworkStart,
                         ::testing::Values(StartCase{"ConsentGiven", sdk::ConsentOutcome::Given, true, 1},
                                           StartCase{"ConsentRefused", sdk::ConsentOutcome::Refused, true, 0},
                                           StartCase{"ConsentUnknowable", sdk::ConsentOutcome::Error, true, 0},
                                           StartCase{"StartFails", sdk::ConsentOutcome::Given, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdNetworkStartTiming, WaitsOneScaledSecondOrTwoRealSecondsWhileTheGameStandsStill) {
    // At a time scale of 0 a scaled second never passes, so only the limit of two real seconds can
    // end the wait.
    for (const double timeScale : {1.0, 0.0}) {
        World w;
        w.answerConsent();
        // Set before the manager is created, so its wait runs at this scale from the beginning.
        w.eng().clock().setTimeScale(timeScale);
        w.eng().createObject("AdNetworkInitializationManager")->add<game::AdNetworkInitializationManager>();
        const double wait = timeScale == 0 ? 2.0 : 1.0;
        w.eng().advance(wait - 0.1);
        EXPECT_FALSE(w.sdks().adNetwork().isInitialised()) << "time scale " << timeScale;
        // This lands 0.4 s after the wait ends, at 1.4 s or 2.4 s, which leaves 0.2 s to spare
        // after the network's own start.
        w.eng().advance(0.2 + 0.3);  // the network's own start takes 0.2 s
        EXPECT_TRUE(w.sdks().adNetwork().isInitialised()) << "time scale " << timeScale;
    }
}

TEST(AdNetworkStartUp, TheControllerRegistersItsFirstLoadsOnTheStartEvent) {
    World w;
    w.answerConsent();
    // The controller is placed before the manager, so it is already listening when the start event
    // comes. Nothing here starts the network or asks for a load by hand; the event has to do both
    // jobs.
    auto net = placeAdNetwork(w, [](AdNetworkController& n) { n.shouldLoadStaticOnInitilization = false; });
    w.eng().createObject("AdNetworkInitializationManager")->add<game::AdNetworkInitializationManager>();
    w.eng().advance(5.0);  // the manager's 1 s, the start (0.2 s) and the interstitial's 2 s
    EXPECT_TRUE(loaded(net->interstitialAdNetworkAd));
    // The interstitial was due at about 3.2 s, while the rewarded load comes later, so at 5 s only
    // the first is there.
    EXPECT_FALSE(net->rewardedAd);
    w.eng().advance(4.0);
    EXPECT_TRUE(loaded(net->rewardedAd));
    // At 9 s the static load's turn, 4 s after the start, is long past, so an empty handle means
    // it was skipped and not merely late.
    EXPECT_FALSE(net->staticAdNetworkAd) << "its switch is off";
}

} // namespace
