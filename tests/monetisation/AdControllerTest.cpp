/*
 * Drives the ad controller through a simulated world, where requests go in through its show, hide
 * and prompt calls and results are read back from outcome counters, show counts, stored keys and
 * captured logs. Time passes only when a test steps the engine, so the waits are chosen to land
 * just before or after a deadline. Settings and failures meant for the first load must be in place
 * before the controller starts, because it loads ads while starting. Parameterised suites run one
 * scenario over a table of cases, and single tests cover the banner, a missing controller,
 * identifiers and the rate prompt.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AdNetworkRoutes.hpp"
#include "monetisation/AdsIds.hpp"
#include "monetisation/BannerBackgroundSize.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Log.hpp"

namespace {

using game::AdConstants;
using game::AdController;
using monetisation_test::Outcomes;
using monetisation_test::World;
using AdType = AdController::AdType;
using Banner = AdController::BannerAdTypes;

// The second network's controller as the ad controller sees it: it only notes what it was asked.
class FakeAdNetwork : public engine::ComponentOf<FakeAdNetwork, game::AdNetworkRoutes> {
public:
    // Kept in call order and compared as a whole list, so an extra or repeated call fails a test
    // just as a missing one does.
    std::vector<std::string> calls;

    // The suffix makes the interval flag part of the compared text: an expected "showAd
    // REWARD_ADNETWORK" also demands that the flag was false.
    void showAd(AdType type, bool interval) override {
        calls.push_back("showAd " + std::string(AdController::nameOf(type)) + (interval ? " interval" : ""));
    }
    void loadAd(AdType type) override { calls.push_back("loadAd " + std::string(AdController::nameOf(type))); }
    void ShowBannerAd(Banner type) override { calls.push_back("ShowBannerAd " + std::string(AdController::nameOf(type))); }
    void HideBannerAd(Banner type) override { calls.push_back("HideBannerAd " + std::string(AdController::nameOf(type))); }
    void DestroyBannerAd(Banner type) override {
        calls.push_back("DestroyBannerAd " + std::string(AdController::nameOf(type)));
    }
};

// The fake lives on an object of this world's engine and is reached through a static handle. Both
// suites that use it publish it before starting the controller.
engine::Handle<FakeAdNetwork> publishFakeNetwork(World& w) {
    auto net = w.eng().createObject("AdNetworkController")->add<FakeAdNetwork>();
    game::AdNetworkRoutes::published = net;
    return net;
}

// Steps until the condition holds or the time is up.
bool advanceUntil(World& w, const std::function<bool()>& done, double maxSeconds) {
    // The condition is tested before each frame, so stepping stops on the first frame where it
    // holds and the waits that follow are measured from there. The final call decides the result,
    // so a condition met by the very last step still counts.
    for (double t = 0; t < maxSeconds && !done(); t += w.eng().frameLength()) w.eng().step();
    return done();
}

// Writes the stored switch directly, without the banner hiding that disableAds() brings. In these
// tests 1 means ads are on and 0 means they were removed.
void setAdsKey(World& w, int value) { w.store().setInt("ADS_KEY", value); }

// ---------------------------------------------------------------- gating by "ADS_KEY"

enum class Request { Banner, Interstitial, Static, Rewarded };

struct GatingCase {
    // Becomes part of the test's name, so it must be unique within its suite and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    int adsKey;
    Request request;
    bool shown;
};

class AdGating : public ::testing::TestWithParam<GatingCase> {};

// Each kind of request proves "shown" in its own way, and the single comparison at the end checks
// it against the table. Rewarded is the one kind expected to show with the switch at 0.
TEST_P(AdGating, TheStoredSwitchHoldsBackEverythingButRewardedAds) {
    const GatingCase& c = GetParam();
    World w;
    auto net = publishFakeNetwork(w);
    auto controller = w.startController();
    setAdsKey(w, c.adsKey);
    w.eng().advance(11.0);  // past the interval the controller's start opened

    bool shown = false;
    switch (c.request) {
    case Request::Banner:
        controller->ShowBannerAd(Banner::BANNER);  // the first request loads it
        w.eng().advance(1.0);
        controller->ShowBannerAd(Banner::BANNER);
        w.eng().advance(0.5);
        // With ads removed there may be no banner at all, so the handle is tested before it is
        // followed.
        shown = controller->bannerAd && controller->bannerAd->isVisible();
        break;
    case Request::Interstitial:
        controller->ShowAd(AdType::INTERSTITIAL);
        w.eng().advance(0.5);
        shown = w.fullScreenShows == 1;
        break;
    case Request::Static:
        controller->ShowAd(AdType::STATIC);
        // A static ad is not shown by the mediation side: the request reaches the second network
        // as a load of its own static kind. That happens inside ShowAd, so no time has to pass.
        // When ads are removed the list stays empty and the comparison is false.
        shown = net->calls == std::vector<std::string>{"loadAd STATIC_ADNETWORK"};
        break;
    case Request::Rewarded:
        controller->ShowAd(AdType::REWARDED);
        w.eng().advance(4.0);
        // Needs both one show and one paid outcome. Outcomes holds three counts in this order:
        // rewarded, cancelled, no ad available.
        shown = w.fullScreenShows == 1 && w.outcomes == Outcomes{1, 0, 0};
        break;
    }
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Ad, AdGating,
                         ::testing::Values(GatingCase{"BannerAdsOn", 1, Request::Banner, true},
                                           GatingCase{"BannerAdsRemoved", 0, Request::Banner, false},
                                           GatingCase{"InterstitialAdsOn", 1, Request::Interstitial, true},
                                           GatingCase{"InterstitialAdsRemoved", 0, Request::Interstitial, false},
                                           GatingCase{"StaticAdsOn", 1, Request::Static, true},
                                           GatingCase{"StaticAdsRemoved", 0, Request::Static, false},
                                           GatingCase{"RewardedAdsOn", 1, Request::Rewarded, true},
                                           GatingCase{"RewardedAdsRemoved", 0, Request::Rewarded, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdGatingRemoveAds, DisableAdsHidesTheBannerAtOnceSavesAndKeepsItAway) {
    World w;
    auto controller = w.startController();
    auto backdrop = w.eng().createObject("BannerBackdrop")->add<game::BannerBackgroundSize>();
    // The backdrop behind the banner is wired by hand, so the test can see that it comes and goes
    // together with the banner.
    backdrop->backgroundImage = w.eng().createObject("BackdropImage");
    controller->ShowBannerAd(Banner::BANNER);
    w.eng().advance(1.0);
    controller->ShowBannerAd(Banner::BANNER);
    w.eng().advance(0.5);
    ASSERT_TRUE(controller->bannerAd->isVisible());
    ASSERT_TRUE(backdrop->backgroundImage->activeSelf());

    // No time is advanced before the checks below, so the banner, its backdrop and the save must
    // all be dealt with inside this call.
    AdConstants::disableAds();
    EXPECT_FALSE(controller->bannerAd->isVisible());
    EXPECT_FALSE(backdrop->backgroundImage->activeSelf());
    // The default of 1 makes a key that was never written fail the check.
    EXPECT_EQ(w.store().getInt("ADS_KEY", 1), 0);
    EXPECT_EQ(w.store().pendingWrites(), 0u) << "the purchase's switch must be saved at once";
    EXPECT_FALSE(AdConstants::shouldDisplayAds());

    // The banner had been loaded and shown before, so this request would show it again if the
    // switch were not consulted.
    controller->ShowBannerAd(Banner::BANNER);
    w.eng().advance(1.0);
    EXPECT_FALSE(controller->bannerAd->isVisible());
}

// ---------------------------------------------------------------- the interstitial interval

struct IntervalCase {
    const char* name;
    // Counted from the close of the first interstitial. It must be at least 1.5, since the test
    // spends that long waiting for the reload and advances only by the rest.
    double secondsAfterClose;
    // May be empty. The test checks for that first, because calling an empty std::function throws.
    std::function<void(World&)> meanwhile;  // applied once the next interstitial has loaded
    bool shows;
};

class AdInterstitialInterval : public ::testing::TestWithParam<IntervalCase> {};

// Shows one interstitial to its close, waits the case's time and asks again. The cases bracket the
// limit: 5 and 7 seconds are refused, 11 are enough. Stopping game time or moving the phone's
// clock by a day either way must not change the answer.
TEST_P(AdInterstitialInterval, CountsUnscaledSecondsSinceTheLastOneClosed) {
    const IntervalCase& c = GetParam();
    World w;
    auto controller = w.startController();
    w.eng().advance(11.0);
    controller->ShowAd(AdType::INTERSTITIAL);
    ASSERT_TRUE(advanceUntil(w, [&] { return w.fullScreenShows == 1; }, 1.0));
    // Waits for the close itself rather than a fixed time, since the interval is measured from
    // there.
    ASSERT_TRUE(advanceUntil(w, [&] { return controller->interstitialAd->state() == sdk::FullScreenAd::State::Spent; }, 4.0));

    w.eng().advance(1.5);  // the next interstitial reloads a second after the close
    // With an ad known to be ready, a refusal further down can only come from the interval, not
    // from a missing ad.
    ASSERT_TRUE(controller->interstitialAd->isReady());
    if (c.meanwhile) c.meanwhile(w);
    // Adds up to the case's time: for 11.0 this is 9.5 more seconds after the 1.5 already spent.
    w.eng().advance(c.secondsAfterClose - 1.5);

    // Capturing starts only now, so that messages from the first show cannot satisfy or spoil the
    // check on the delay message.
    engine::LogCapture log;
    controller->ShowAd(AdType::INTERSTITIAL);
    w.eng().advance(0.5);
    // The first show is already counted, so a refusal leaves 1 and a second show makes 2.
    EXPECT_EQ(w.fullScreenShows, c.shows ? 2 : 1);
    // The text must match the controller's message letter for letter, including its spelling.
    EXPECT_EQ(log.contains("-------- Interstitial Ad retur due to ad delay --------"), !c.shows);
    EXPECT_EQ(w.outcomes, Outcomes{}) << "a refused interstitial is silent for the caller";
}

INSTANTIATE_TEST_SUITE_P(
    Ad, AdInterstitialInterval,
    ::testing::Values(
        IntervalCase{"FiveSecondsLater", 5.0, {}, false},
        IntervalCase{"SevenSecondsLater", 7.0, {}, false},
        IntervalCase{"ElevenSecondsLater", 11.0, {}, true},
        IntervalCase{"ElevenSecondsLaterWhileTheGameStandsStill", 11.0,
                     [](World& w) { w.eng().clock().setTimeScale(0); }, true},
        IntervalCase{"ElevenSecondsLaterWithThePhoneClockPutBackADay", 11.0,
                     [](World&) { engine::Device::current().wallClock().advance(-24 * 3600); }, true},
        IntervalCase{"FiveSecondsLaterWithThePhoneClockPutForwardADay", 5.0,
                     [](World&) { engine::Device::current().wallClock().advance(24 * 3600); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the rewarded roads

struct RoadCase {
    const char* name;
    // Runs on the controller inside startController, which is where the fall-back switches are
    // set.
    std::function<void(AdController&)> configure;
    // Runs before the controller exists, so it decides how the first loads end. The no-fill cases
    // need this place, or an ad would already be waiting.
    std::function<void(World&)> beforeStart;
    // Runs once the controller has started and its first rewarded ad is loaded, so an outcome set
    // here governs how that ad plays, not whether it loads.
    std::function<void(World&)> beforeRequest;
    bool secondNetwork;
    Outcomes outcome;
    int shows;
    // Compared only when secondNetwork is set.
    std::vector<std::string> networkCalls;
};

class AdRewardedRoads : public ::testing::TestWithParam<RoadCase> {};

// A case's hooks run in a fixed order: publish the second network, prepare the world, configure
// the controller as it starts, then adjust the world before the single request. Outcome, number of
// shows and forwarded calls together tell which road the request took.
TEST_P(AdRewardedRoads, EachRequestEndsInItsOneOutcome) {
    const RoadCase& c = GetParam();
    World w;
    engine::Handle<FakeAdNetwork> net;
    if (c.secondNetwork) net = publishFakeNetwork(w);
    if (c.beforeStart) c.beforeStart(w);
    auto controller = w.startController([&](AdController& ad) {
        if (c.configure) c.configure(ad);
    });
    if (c.beforeRequest) c.beforeRequest(w);

    controller->ShowAd(AdType::REWARDED);
    w.eng().advance(10.0);  // long past any close, so a second outcome would show
    EXPECT_EQ(w.outcomes, c.outcome);
    EXPECT_EQ(w.fullScreenShows, c.shows);
    if (net) {
        EXPECT_EQ(net->calls, c.networkCalls);
    }
}

// This form sets the outcome for every kind of ad at once, so the interstitial that could stand in
// for a rewarded ad is missing too.
const auto noFill = [](World& w) { w.sdks().setAdOutcome(sdk::AdOutcome::NoFill); };
const auto mediationSubstitute = [](AdController& c) { c.CallMediationIntersititial = true; };
const auto networkReward = [](AdController& c) { c.CallAdNetworkReward = true; };

// Two cases expect {0, 0, 0}: there the request is handed to the second network, and the fake only
// records it without reporting a result. In the other cases the mediation side settles the
// request, and exactly one of the three counts is 1.
INSTANTIATE_TEST_SUITE_P(
    Ad, AdRewardedRoads,
    ::testing::Values(
        RoadCase{"WatchedToTheEndPays", {}, {}, {}, false, {1, 0, 0}, 1, {}},
        RoadCase{"ClosedBeforeTheRewardCancels", {}, {},
                 [](World& w) { w.sdks().setAdOutcome(sdk::AdOutcome::CloseWithoutReward); }, false, {0, 1, 0}, 1, {}},
        RoadCase{"NoAdAndNoFallBack", {}, noFill, {}, false, {0, 0, 1}, 0, {}},
        RoadCase{"FailsToDisplayAndNoFallBack", {}, {},
                 [](World& w) { w.sdks().setAdOutcome(sdk::AdOutcome::ShowFailure); }, false, {0, 0, 1}, 0, {}},
        RoadCase{"NoAdAndNoSubstituteInterstitial", mediationSubstitute, noFill, {}, false, {0, 0, 1}, 0, {}},
        RoadCase{"NoAdAndNoSecondNetwork", networkReward, noFill, {}, false, {0, 0, 1}, 0, {}},
        RoadCase{"NoAdHandedToTheSecondNetwork", networkReward, noFill, {}, true, {0, 0, 0}, 0,
                 {"showAd REWARD_ADNETWORK"}},
        RoadCase{"NoSubstituteReadyHandedToTheSecondNetworksInterstitial",
                 [](AdController& c) { c.CallMediationIntersititialAndAdNetworkIntersititial = true; }, noFill, {}, true,
                 {0, 0, 0}, 0, {"showAd INTERSTITIAL_ADNETWORK"}},
        RoadCase{"AdsRemovedStillPays", {}, {}, [](World& w) { setAdsKey(w, 0); }, false, {1, 0, 0}, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the rewarded interval

struct RewardedIntervalCase {
    const char* name;
    // Counted from the frame in which the first request's reward is seen.
    double secondsAfterClose;
    bool substitute;
    Outcomes second;  // how the second request ends
};

class AdRewardedInterval : public ::testing::TestWithParam<RewardedIntervalCase> {};

// Pays out one rewarded ad, then asks again after a short pause. Half a second is too soon and
// leads to the fall-back, while one and a half seconds let the next rewarded ad play.
TEST_P(AdRewardedInterval, ARequestRightAfterACloseTakesTheFallBacks) {
    const RewardedIntervalCase& c = GetParam();
    World w;
    auto controller = w.startController([&](AdController& ad) { ad.CallMediationIntersititial = c.substitute; });
    // The first rewarded ad of a run is there at once.
    controller->ShowAd(AdType::REWARDED);
    ASSERT_TRUE(advanceUntil(w, [&] { return w.outcomes.gave == 1; }, 4.0));
    // Removed ads hold back neither the rewarded ad nor its substitute.
    setAdsKey(w, 0);

    w.eng().advance(c.secondsAfterClose);
    // Shows that a refusal comes from the controller's own interval, since the network could have
    // served the ad.
    ASSERT_TRUE(w.sdks().mediation().isRewardedReady()) << "the network has one ready again";
    // Cleared so that the comparison sees only the second request.
    w.outcomes = {};
    controller->ShowAd(AdType::REWARDED);
    w.eng().advance(5.0);
    EXPECT_EQ(w.outcomes, c.second);
    // The flag marks an interstitial that stands in for a rewarded ad. It must be down again
    // afterwards, whichever way the request ended.
    EXPECT_FALSE(AdConstants::isShowingMediationIntersititialReward);
}

// The substitute pays within about four and a half seconds of the start, without the 11 second
// wait used for plain interstitials, so their interval does not hold it back.
INSTANTIATE_TEST_SUITE_P(Ad, AdRewardedInterval,
                         ::testing::Values(RewardedIntervalCase{"HalfASecondLaterNoFallBack", 0.5, false, {0, 0, 1}},
                                           RewardedIntervalCase{"HalfASecondLaterSubstituteInterstitialPays", 0.5, true,
                                                                {1, 0, 0}},
                                           RewardedIntervalCase{"OneAndAHalfSecondsLaterShows", 1.5, false, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the banner

TEST(AdBanner, TheFirstRequestOnlyLoadsUnlessTheBannerShowsOnStart) {
    // Each pass builds its own World, so nothing loaded in the first pass can help the second.
    for (const bool onStart : {false, true}) {
        SCOPED_TRACE(onStart ? "showBannerOnIntialization" : "plain");
        World w;
        auto controller = w.startController([&](AdController& c) { c.showBannerOnIntialization = onStart; });
        if (!onStart) {
            controller->ShowBannerAd(Banner::BANNER);
            w.eng().advance(1.0);
            ASSERT_TRUE(controller->bannerAd && controller->bannerAd->isLoaded());
            EXPECT_FALSE(controller->bannerAd->isVisible());
            controller->ShowBannerAd(Banner::BANNER);
        }
        // For the on-start pass this is the only time that goes by, and it has to cover both
        // loading and showing without any request from the test.
        w.eng().advance(1.0);
        ASSERT_TRUE(controller->bannerAd);
        EXPECT_TRUE(controller->bannerAd->isVisible());
        // The start option works once: the controller clears it after using it, and in the plain
        // pass it was false all along.
        EXPECT_FALSE(controller->showBannerOnIntialization);
    }
}

TEST(AdBanner, HidingBeforeAnyBannerOnlyClearsTheShowingFlag) {
    World w;
    auto controller = w.startController();
    // Set by hand, as no banner was ever requested, so that clearing it can be observed.
    controller->isBannerAdShowing = true;
    controller->HideBannerAd(Banner::BANNER);
    w.eng().advance(1.0);
    EXPECT_FALSE(controller->isBannerAdShowing);
    EXPECT_FALSE(controller->bannerAd);
}

// The wait doubles from 2 s to 4 s. The first load fails within 0.5 s and its retry within 3.0 s
// of the request; the next retry then starts by 7.0 s at the latest, which leaves half a second to
// fill before the check at 7.5 s.
TEST(AdBanner, FailedLoadsRetryWithBackOffUntilOneSucceeds) {
    World w;
    w.sdks().setAdOutcome(sdk::AdOutcome::NoFill);
    auto controller = w.startController();
    controller->ShowBannerAd(Banner::BANNER);
    w.eng().advance(0.5);
    EXPECT_EQ(controller->bannerRetryAttempt, 1);
    w.eng().advance(2.5);  // the retry after 2 s fails again
    EXPECT_EQ(controller->bannerRetryAttempt, 2);
    // Has to be set before the second retry starts, as that load is the one expected to succeed.
    w.sdks().setAdOutcome(sdk::AdOutcome::Fill);
    w.eng().advance(4.5);  // the retry after 4 s fills
    EXPECT_EQ(controller->bannerRetryAttempt, 0);
    EXPECT_TRUE(controller->bannerAd->isLoaded());
    EXPECT_FALSE(controller->canDestoryBanner);
}

// ---------------------------------------------------------------- absent controller

TEST(AdAbsent, CallersGoOnWithoutAnAdController) {
    // No controller is started in this world, so the static entry points must cope with an empty
    // instance.
    World w;
    engine::LogCapture log;
    AdController::TryShowAd(AdType::REWARDED);
    AdController::TryShowBannerAd(Banner::BANNER);
    AdController::TryPromptRateMenu(false);
    AdConstants::disableAds();
    AdConstants::userHasRatedApp();
    w.eng().advance(1.0);
    EXPECT_TRUE(log.contains("AdController is absent; ShowAd REWARDED skipped"));
    EXPECT_FALSE(AdController::Instance());
    EXPECT_TRUE(log.contains("AdController instance is null. Make sure the instance is initialized before accessing it."));
    // Both switches are stored even without a controller. The default of 1 would show through if
    // either had not been written.
    EXPECT_EQ(w.store().getInt("ADS_KEY", 1), 0);
    EXPECT_EQ(w.store().getInt("RATE_KEY", 1), 0);
}

TEST(AdAbsent, TheControllerRunsWithoutAnySdkAndEveryRewardedRequestStillEnds) {
    // This world has no ad SDKs at all, so the test reads only the outcomes and the store.
    World w(monetisation_test::baseSettings(), /*withSdks=*/false);
    auto controller = w.startController();
    controller->ShowBannerAd(Banner::BANNER);
    // Waits out the interstitial interval, so the interstitial request below gets past it and
    // meets the absent SDK.
    w.eng().advance(11.0);
    controller->ShowAd(AdType::INTERSTITIAL);
    controller->ShowAd(AdType::REWARDED);
    w.eng().advance(1.0);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the macro's arguments at the inner commas.
    EXPECT_EQ(w.outcomes, (Outcomes{0, 0, 1}));
    EXPECT_EQ(w.store().getInt("GameSession", 0), 1);
}

// No second network is published here, so these requests must neither show anything nor report an
// outcome to the caller.
TEST(AdAbsent, SecondNetworkKindsAreSkippedWithoutTheSecondNetwork) {
    World w;
    auto controller = w.startController();
    w.eng().advance(11.0);
    for (AdType t : {AdType::STATIC, AdType::STATIC_ADNETWORK, AdType::INTERSTITIAL_ADNETWORK, AdType::SECOND_INTERSTITIAL,
                     AdType::OPEN_AD, AdType::MEDIATION_INTERSTITIAL_REWARDED})
        controller->ShowAd(t);
    for (Banner b : {Banner::MREC_ADNETWORK, Banner::BANNER_ADNETWORK, Banner::Mrec, Banner::IDLE_NATIVE}) {
        controller->ShowBannerAd(b);
        controller->HideBannerAd(b);
        controller->DestroyBannerAd(b);
    }
    w.eng().advance(5.0);
    EXPECT_EQ(w.fullScreenShows, 0);
    EXPECT_EQ(w.outcomes, Outcomes{});
}

TEST(AdAbsent, ASecondControllerGivesWayToTheFirst) {
    World w;
    auto first = w.startController();
    // Placed while the first controller is alive. After a second of frames its handle tests false
    // because the duplicate has removed itself.
    auto second = w.placeController();
    w.eng().advance(1.0);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdController::instance, first);
    EXPECT_EQ(w.store().getInt("GameSession", 0), 1) << "only the controller that stays counts a session";
}

// ---------------------------------------------------------------- consent and privacy values

struct ConsentCase {
    const char* name;
    std::optional<sdk::ConsentOutcome> answer;  // none: the form was never shown
    // None means that no consent value was passed to the mediation SDK, which is different from
    // passing false.
    std::optional<bool> mediationConsent;
    const char* analyticsConsent;
    std::optional<std::string> doNotSell;  // none: never written, so a refusal is never overwritten
};

class AdConsent : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(AdConsent, OnlyThePlayersOwnAnswerIsPassedOn) {
    const ConsentCase& c = GetParam();
    World w;
    // The form is answered before the controller and the analytics start, because they pass on
    // whatever answer exists by then. The form can open only after the info update has reported
    // back, hence the nested callbacks.
    if (c.answer) {
        auto& consent = w.sdks().consent();
        consent.setOutcome(*c.answer);
        consent.requestInfoUpdate({}, [&](const auto&) { consent.loadAndShowFormIfRequired([](const auto&) {}); });
        w.eng().advance(3.0);
    }
    w.startController();
    w.placeAnalytics();
    w.eng().advance(1.0);

    EXPECT_EQ(w.sdks().mediation().consentGiven(), c.mediationConsent);
    // The opposite of consent: a player who agreed gives "false" and one who refused gives "true".
    EXPECT_EQ(w.sdks().mediation().privacyValue("do_not_sell"), c.doNotSell);
    const auto calls = w.sdks().analytics().recorder().callsNamed("setConsent");
    ASSERT_FALSE(calls.empty());
    for (const char* type : {"adUserData", "analyticsStorage", "adPersonalization", "adStorage"})
        EXPECT_EQ(calls.back().args[type], c.analyticsConsent) << type;
}

// Without an answer, analytics is told "denied" while mediation is told nothing at all.
INSTANTIATE_TEST_SUITE_P(Ad, AdConsent,
                         ::testing::Values(ConsentCase{"PlayerSaidYes", sdk::ConsentOutcome::Given, true, "granted", "false"},
                                           ConsentCase{"PlayerSaidNo", sdk::ConsentOutcome::Refused, false, "denied", "true"},
                                           ConsentCase{"NeverAsked", std::nullopt, std::nullopt, "denied", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdPrivacy, ThePrivacyValuesGoOutInOrderBeforeTheNetworkStarts) {
    World w;
    w.startController();
    std::vector<std::string> keys;
    // Reads the full history instead of the final values, because one key is written three times
    // and its place among the others is part of what is checked.
    for (const auto& [key, value] : w.sdks().mediation().privacyHistory()) keys.push_back(key + "=" + value);
    // Nobody answered the consent form in this world: "do_not_sell" is left to the player's answer.
    const std::vector<std::string> expected{"is_child_directed=false", "is_deviceid_optout=false",
                                            "is_child_directed=false", "partner01_child_audience=true",
                                            "is_child_directed=false"};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(w.sdks().mediation().pausesGameDuringAds());
    EXPECT_TRUE(w.sdks().mediation().isInitialised());
    EXPECT_TRUE(w.sdks().adQuality().isStarted());
}

// ---------------------------------------------------------------- identifiers

TEST(AdIdentifiers, KeysAndUnitIdsNeverReachTheLog) {
    // Declared outside the inner block, so lines logged while the world is torn down are searched
    // as well.
    engine::LogCapture log;
    {
        World w;
        w.placeAnalytics();
        auto controller = w.startController();
        controller->ShowBannerAd(Banner::BANNER);
        controller->ShowAd(AdType::REWARDED);
        w.eng().advance(12.0);
        controller->ShowAd(AdType::INTERSTITIAL);
        w.eng().advance(5.0);
        // Proves that ads really ran; otherwise a silent log would pass the search without meaning
        // anything.
        ASSERT_EQ(w.outcomes.gave, 1);
    }
    for (const char* secret : {"5e4d3c2b", "bannerunit000001", "interunit0000001", "rewardunit000001"})
        for (const auto& [level, line] : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST(AdIdentifiers, AMissingIdIsEmptyAndNamesItsFieldOnly) {
    auto settings = monetisation_test::baseSettings();
    settings["ads"]["mediation"].erase("bannerUnitId");
    // A number where text is expected. It is handled like the erased field: the result is empty
    // and the log names the field's path but not the value found there.
    settings["ads"]["mediation"]["appKey"] = 42;
    World w(settings);
    engine::LogCapture log;
    EXPECT_EQ(game::AdsIds::BannerAdUnitId(), "");
    EXPECT_EQ(game::AdsIds::SDKKey(), "");
    EXPECT_TRUE(log.contains("ads.mediation.bannerUnitId"));
    EXPECT_TRUE(log.contains("ads.mediation.appKey"));
    EXPECT_FALSE(log.contains("42"));
    // A neighbouring id is still read, so one bad field does not empty the others.
    EXPECT_EQ(game::AdsIds::AppOpenAdTier3(), "net/open3");
}

// ---------------------------------------------------------------- rate prompt

TEST(AdRatePrompt, TheStoreReviewRunsOnlyUntilThePlayerWentToRate) {
    World w;
    auto controller = w.startController();
    controller->PromptRateMenu(false);
    w.eng().advance(3.0);
    EXPECT_EQ(w.sdks().review().sheetsShown(), 1);

    AdConstants::userHasRatedApp();
    // The rated switch must already be saved when the call returns, with no frame stepped in
    // between.
    EXPECT_EQ(w.store().pendingWrites(), 0u);
    controller->PromptRateMenu(false);
    w.eng().advance(3.0);
    EXPECT_EQ(w.sdks().review().sheetsShown(), 1);
}

// ---------------------------------------------------------------- the delayed-interstitial screen

TEST(AdLoadingScreen, AsksForAnInterstitialAfterThreeRealSecondsAndCloses) {
    // The screen must close by itself even when there is no controller to take its request;
    // otherwise it would stay up over the game.
    for (const bool withController : {true, false}) {
        SCOPED_TRACE(withController ? "with a controller" : "without a controller");
        World w;
        game::registerMonetisationTemplates(w.eng());
        if (withController) w.startController();
        // Gets past the interstitial interval in advance, so the screen's own request is not
        // refused.
        w.eng().advance(11.0);
        w.eng().clock().setTimeScale(0);  // a fight stands still behind it
        auto screen = w.eng().spawn("SubMenus/Loadingad");
        ASSERT_TRUE(screen);
        // Brackets the delay: at 2.5 s the screen is still up, at 3.5 s it has gone. With the time
        // scale at 0, only unscaled time can get it there.
        w.eng().advance(2.5);
        EXPECT_TRUE(screen);
        EXPECT_EQ(w.fullScreenShows, 0);
        w.eng().advance(1.0);
        EXPECT_FALSE(screen);
        EXPECT_EQ(w.fullScreenShows, withController ? 1 : 0);
    }
}

// ---------------------------------------------------------------- shows that never answer

struct WatchdogCase {
    const char* name;
    std::function<void(AdController&)> configure;
    // The kind of ad whose show stays silent. It can differ from the requested kind when an
    // interstitial stands in for a rewarded ad.
    sdk::AdKind hangs;
    AdType request;
    Outcomes outcome;  // of the hung show
    Outcomes next;     // of the next request, with the networks answering again
};

class AdWatchdog : public ::testing::TestWithParam<WatchdogCase> {};

// Lets one show hang until the watchdog ends it, then checks that the game runs again and that a
// later request still works.
TEST_P(AdWatchdog, AShowThatNeverAnswersEndsAsClosedAndTheNextOnePlays) {
    const WatchdogCase& c = GetParam();
    World w;
    // Must come before the start: with no rewarded ad loaded, a rewarded request falls through to
    // the interstitial that is going to hang. For the plain interstitial case it makes no
    // difference.
    if (c.hangs == sdk::AdKind::Interstitial) w.sdks().setAdOutcome(sdk::AdKind::Rewarded, sdk::AdOutcome::NoFill);
    auto controller = w.startController([&](AdController& ad) {
        if (c.configure) c.configure(ad);
    });
    w.eng().advance(11.0);
    w.sdks().setAdOutcome(c.hangs, sdk::AdOutcome::Silent);
    engine::LogCapture log;

    controller->ShowAd(c.request);
    // The hung show has already taken its silent outcome, so switching now affects only later
    // loads.
    w.sdks().setAdOutcome(sdk::AdOutcome::Fill);  // the ads loaded from now on answer
    w.eng().advance(1.0);
    EXPECT_TRUE(w.eng().clock().isHeldStill()) << "the hung ad holds the game still";
    EXPECT_TRUE(controller->isFullScreenAdShowing());
    // 1.0 + 58.5 puts the clock at 59.5 s, just short of the 60 s limit. The next second takes it
    // to 60.5 s, just past it.
    w.eng().advance(58.5);
    EXPECT_FALSE(log.contains("has not answered")) << "not before its time";
    w.eng().advance(1.0);
    EXPECT_TRUE(log.contains("has not answered in 60 s; it ends as closed"));
    EXPECT_FALSE(w.eng().clock().isHeldStill()) << "the hung ad goes with the watchdog's verdict";
    EXPECT_EQ(w.eng().clock().timeScale(), 1.0);
    EXPECT_FALSE(controller->isFullScreenAdShowing());
    w.eng().advance(3.0);  // past the grace for a late reward
    EXPECT_EQ(w.outcomes, c.outcome);
    EXPECT_FALSE(AdConstants::isShowingMediationIntersititialReward);

    w.outcomes = {};
    // Long enough for the interstitial interval to run out again, which the plain interstitial
    // case depends on.
    w.eng().advance(11.0);
    controller->ShowAd(c.request);
    w.eng().advance(5.0);
    EXPECT_EQ(w.outcomes, c.next);
    // The hung show counts as well, so 2 means that exactly one more ad was shown.
    EXPECT_EQ(w.fullScreenShows, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ad, AdWatchdog,
    ::testing::Values(WatchdogCase{"RewardedAd", {}, sdk::AdKind::Rewarded, AdType::REWARDED, {0, 1, 0}, {1, 0, 0}},
                      WatchdogCase{"SubstituteInterstitial", mediationSubstitute, sdk::AdKind::Interstitial,
                                   AdType::REWARDED, {0, 1, 0}, {1, 0, 0}},
                      WatchdogCase{"PlainInterstitial", {}, sdk::AdKind::Interstitial, AdType::INTERSTITIAL, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- answers that come late or twice

struct LateCase {
    const char* name;
    std::vector<sdk::AdQuirk> quirks;
    // How long after a close the controller still accepts a reward before it settles on cancelled.
    double grace;
    Outcomes outcome;
};

class AdLateAnswers : public ::testing::TestWithParam<LateCase> {};

// Sends one request under ticket 7 and lets far more time pass than any answer needs, so that a
// second answer or a late change of outcome would show up in the counts.
TEST_P(AdLateAnswers, EachRequestEndsOnceHoweverItsAnswersArrive) {
    const LateCase& c = GetParam();
    World w;
    auto controller = w.startController([&](AdController& ad) { ad.lateRewardGraceSeconds = c.grace; });
    for (const sdk::AdQuirk q : c.quirks) w.sdks().setAdQuirk(q, true);
    controller->ShowRewarded(7);
    w.eng().advance(100.0);  // past the watchdog and every late answer
    EXPECT_EQ(w.outcomes, c.outcome);
    EXPECT_EQ(w.answered, std::vector<AdController::RewardTicket>{7});
    // 0 stands for no request waiting, so the controller is free for the next one.
    EXPECT_EQ(controller->waitingRewardTicket(), 0u);
}

// The first two cases differ only in the grace: with 2.0 s the reward that follows the close still
// pays, with 0.0 the close is final. In the last case the watchdog has already cancelled the
// request, and the answers that arrive afterwards must not turn it into a payment.
INSTANTIATE_TEST_SUITE_P(
    Ad, AdLateAnswers,
    ::testing::Values(LateCase{"RewardAfterTheClosePaysWithinTheGrace", {sdk::AdQuirk::RewardAfterClose}, 2.0, {1, 0, 0}},
                      LateCase{"RewardAfterTheCloseWithoutGraceCancels", {sdk::AdQuirk::RewardAfterClose}, 0.0, {0, 1, 0}},
                      LateCase{"EveryAnswerTwicePaysOnce", {sdk::AdQuirk::DuplicateCallbacks}, 2.0, {1, 0, 0}},
                      LateCase{"TwiceAndAfterTheClosePaysOnce",
                               {sdk::AdQuirk::RewardAfterClose, sdk::AdQuirk::DuplicateCallbacks}, 2.0, {1, 0, 0}},
                      LateCase{"AnswersAfterTheWatchdogChangeNothing", {sdk::AdQuirk::LateCallbacks}, 2.0, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The controller serves one rewarded request at a time. The second is refused as "no ad" before
// its call returns, while the first plays on and pays, so ticket 12 is answered ahead of ticket
// 11.
TEST(AdRewardedRequests, ARequestWhileAnotherWaitsIsAnsweredAtOnceUnderItsOwnTicket) {
    World w;
    auto controller = w.startController();
    controller->ShowRewarded(11);
    controller->ShowRewarded(12);
    EXPECT_EQ(w.answered, std::vector<AdController::RewardTicket>{12}) << "before it returns";
    w.eng().advance(5.0);
    EXPECT_EQ(w.answered, (std::vector<AdController::RewardTicket>{12, 11}));
    EXPECT_EQ(w.outcomes, (Outcomes{1, 0, 1}));
    EXPECT_EQ(w.fullScreenShows, 1);
}

TEST(AdRewardedRequests, TheControllerSaysWhenARewardedAdIsReadyAndWhenALoadFails) {
    World w;
    int ready = 0, failed = 0;
    // The load events are static, so the test can subscribe before a controller exists. It has to,
    // because the first ad becomes ready during startController.
    const auto heardReady = AdController::rewardedAdLoadMethod.subscribe([&] { ++ready; });
    const auto heardFailure = AdController::rewardedAdLoadFailedMethod.subscribe([&] { ++failed; });
    auto controller = w.startController();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(failed, 0);

    w.sdks().setAdOutcome(sdk::AdOutcome::NoFill);
    controller->ShowAd(AdType::REWARDED);  // the network loads the next one at once, and finds none
    w.eng().advance(1.0);
    EXPECT_EQ(ready, 1);
    // At least one rather than exactly one, which leaves room for further failed attempts within
    // the second.
    EXPECT_GE(failed, 1);
}

} // namespace
