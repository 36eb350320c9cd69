/*
 * Checks how two simulated ad networks, a mediation and a second network, report starts, loads,
 * shows, rewards, revenue and failures to the game. A test scripts an outcome, registers handlers
 * that append words to a list, makes the call and then advances a simulated world by whole
 * seconds; nothing is answered until that world runs. The resulting list is compared exactly, so a
 * missing, repeated or reordered callback fails the test. Later tests read the engine's clock and
 * device instead, to see whether an ad on screen holds or pauses the game and lets go again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SdkWorld.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Device.hpp"

using namespace sdk;
using Lines = std::vector<std::string>;

namespace {

// Joins the step that failed and its reason into one comparable line: "load failed" with a no-fill
// reason gives "load failed: no fill".
std::string failed(const char* what, const AdFailure& f) { return std::string(what) + ": " + std::string(reasonName(f.reason)); }

// Follows one full-screen ad and the application state, in the order things happen.
struct Trace {
    Lines lines;

    // The handlers keep a raw pointer to this Trace, so it must stay in place while an ad that
    // received them can still call back. The reward is not among them: each test notes that
    // itself, because it arrives by another route.
    FullScreenAdEvents events() {
        FullScreenAdEvents e;
        e.loaded = [this] { lines.push_back("loaded"); };
        e.loadFailed = [this](const AdFailure& f) { lines.push_back(failed("load failed", f)); };
        e.opened = [this] { lines.push_back("opened"); };
        e.showFailed = [this](const AdFailure& f) { lines.push_back(failed("show failed", f)); };
        e.closed = [this] { lines.push_back("closed"); };
        e.paid = [this](const AdValue& v) {
            lines.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        };
        return e;
    }
    // The second network's listener also hears the mediation's full-screen ads cover and uncover
    // the game, so one subscription serves tests of either network. Called twice on one Trace, it
    // would write each change twice.
    void follow(SecondAdNetwork& network) {
        network.addAppStateListener([this](AppState s) {
            lines.push_back(s == AppState::Background ? "background" : "foreground");
        });
    }
};

// Members are initialised in the order they are declared, so the world has to stay above the two
// references taken from it.
class SdkAds : public ::testing::Test {
protected:
    sdk_test::SdkWorld world;
    AdMediation& mediation = world.sdks().mediation();
    SecondAdNetwork& network = world.sdks().adNetwork();
    Trace trace;

    // Naming the rewarded format makes the mediation load a rewarded ad by itself; interstitials
    // and banners work with an empty list too. The ASSERT leaves just this helper when it fails,
    // so the calling test still runs on.
    void startMediation(std::vector<AdFormat> formats = {}) {
        mediation.initialise("app-key", formats);
        world.run(1);
        ASSERT_TRUE(mediation.isInitialised());
    }
    // The start status is ignored here because the network is asked directly once its answer has
    // had a second to arrive.
    void startNetwork() {
        network.initialise([](const std::optional<NetworkStartStatus>&) {});
        world.run(1);
        ASSERT_TRUE(network.isInitialised());
    }
};

// For the mediation, ready is what it says just before the show; for the second network, it is
// whether the load handed over an ad at all.
struct RewardedCase {
    const char* name;
    AdOutcome outcome;
    bool ready;
    Lines expected;
};

// The game's pause (time scale 0) is on throughout: the ads run on the unscaled clock. Each case
// is a fresh run whose settings give the script.
TEST(SdkRewarded, MediationRewardedPaysBeforeCloseOnlyWhenWatched) {
    // A reward has to come before the return to the foreground and the close. A failed show must
    // leave no background line, since the game was never covered.
    const std::vector<RewardedCase> cases{
        {"watched", AdOutcome::Fill, true, {"background", "opened", "reward", "foreground", "closed"}},
        {"closed early", AdOutcome::CloseWithoutReward, true, {"background", "opened", "foreground", "closed"}},
        {"show failure", AdOutcome::ShowFailure, true, {"show failed: internal error"}},
        {"no fill", AdOutcome::NoFill, false, {"show failed: not ready"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The outcome goes in as a setting of the new world, so it holds from the first load,
        // before any call on the mediation.
        sdk_test::SdkWorld world(sdk_test::script("ads", std::string(wordOf(c.outcome))));
        AdMediation& mediation = world.sdks().mediation();
        Trace trace;
        trace.follow(world.sdks().adNetwork());
        MediationRewardedEvents events;
        events.opened = [&](AdId) { trace.lines.push_back("opened"); };
        events.rewarded = [&](AdId, const AdReward&) { trace.lines.push_back("reward"); };
        events.closed = [&](AdId) { trace.lines.push_back("closed"); };
        events.showFailed = [&](AdId, const AdFailure& f) { trace.lines.push_back(failed("show failed", f)); };
        mediation.setRewardedEvents(events);
        mediation.initialise("app-key", {AdFormat::Rewarded});
        world.engine().clock().setTimeScale(0);
        // Three seconds cover both the start and the first rewarded load, which nobody asks for
        // explicitly.
        world.run(3);
        EXPECT_EQ(mediation.isRewardedReady(), c.ready);
        // Shown even when nothing is ready: the no-fill case expects a show failure from this
        // call, not silence.
        mediation.showRewarded();
        world.run(10);
        EXPECT_EQ(trace.lines, c.expected);
    }
}

TEST_F(SdkAds, SecondNetworkRewardedPaysWhileOnScreenAndReportsRevenue) {
    // Revenue is in millionths of the currency, so 20000 stands for 0.02 USD. It is paid once the
    // ad has opened, whether or not the player stays for the reward; a failed show pays nothing.
    const std::vector<RewardedCase> cases{
        {"watched", AdOutcome::Fill, true,
         {"loaded", "background", "opened", "paid 20000 USD", "earned", "foreground", "closed"}},
        {"closed early", AdOutcome::CloseWithoutReward, true,
         {"loaded", "background", "opened", "paid 20000 USD", "foreground", "closed"}},
        {"show failure", AdOutcome::ShowFailure, true, {"loaded", "show failed: internal error"}},
        {"no fill", AdOutcome::NoFill, false, {"load failed: no fill"}},
    };
    trace.follow(network);
    startNetwork();
    world.engine().clock().setTimeScale(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.lines.clear();
        // One network serves all four cases, so the outcome is replaced before each load.
        network.setOutcome(c.outcome);
        std::shared_ptr<FullScreenAd> ad;
        // The answer carries either an ad or a failure. The ad is stored outside the callback to
        // be shown later, and "loaded" is noted by hand; since the expected list has it once, the
        // network must not raise the loaded event for this ad as well.
        network.loadRewarded("rewarded-unit", [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdFailure> f) {
            if (f) trace.lines.push_back(failed("load failed", *f));
            if (!loaded) return;
            trace.lines.push_back("loaded");
            ad = loaded;
            ad->setEvents(trace.events());
        });
        world.run(2);
        ASSERT_EQ(ad != nullptr, c.ready);
        // The reward handler is given to the show itself, not set with the other events. An amount
        // of zero would read "earned nothing" and fail the comparison.
        if (ad) ad->show([&](const AdReward& r) { trace.lines.push_back(r.amount > 0 ? "earned" : "earned nothing"); });
        world.run(10);
        EXPECT_EQ(trace.lines, c.expected);
        if (ad) ad->destroy();
    }
}

// No load is called anywhere in this test: each time the ad becomes ready again, the mediation has
// done it.
TEST_F(SdkAds, MediationRewardedLoadsAgainByItself) {
    startMediation({AdFormat::Rewarded});
    world.run(2);
    ASSERT_TRUE(mediation.isRewardedReady());
    const AdId shown = mediation.showRewarded();
    EXPECT_NE(shown, AdId{0});
    EXPECT_FALSE(mediation.isRewardedReady()) << "the shown ad is spent";
    // The ad stays up for 5 s, so after 4 s it is still showing and the next one has not arrived;
    // at 7 s the next one is ready.
    world.run(4);
    EXPECT_FALSE(mediation.isRewardedReady());
    world.run(3);
    EXPECT_TRUE(mediation.isRewardedReady()) << "the next one loads from the show on, not from the close";
    EXPECT_NE(mediation.showRewarded(), shown);
    // Long enough for the second ad to close and a third to load while the outcome is still a
    // fill.
    world.run(12);

    // The load that follows this show meets the no fill and leaves nothing ready for 30 s. After
    // the switch back nothing asks for an ad, so its arrival within 10 s shows that the mediation
    // kept trying.
    mediation.setOutcome(AdOutcome::NoFill);
    mediation.showRewarded();
    world.run(30);
    EXPECT_FALSE(mediation.isRewardedReady());
    mediation.setOutcome(AdOutcome::Fill);
    world.run(10);
    EXPECT_TRUE(mediation.isRewardedReady()) << "no fill is retried until an ad comes";
}

// Unlike the mediation's rewarded ad, an interstitial is loaded again by its caller, and the same
// object can be reused after a failed load but not after a show.
TEST_F(SdkAds, InterstitialLoadIsRetriedAfterNoFillAndShowsOnce) {
    startMediation();
    std::vector<ImpressionData> impressions;
    mediation.setImpressionListener([&](const ImpressionData& d) { impressions.push_back(d); });
    mediation.setOutcome(AdOutcome::NoFill);
    auto ad = mediation.createInterstitial("interstitial-unit");
    ad->setEvents(trace.events());
    ad->load();
    world.run(2);
    EXPECT_EQ(trace.lines, Lines{"load failed: no fill"});

    mediation.setOutcome(AdOutcome::Fill);
    ad->load();
    world.run(2);
    EXPECT_TRUE(ad->isReady());
    ad->show();
    world.run(6);
    // The first show has closed by now, so this one is refused because the ad is spent, not
    // because it is still on screen. The single impression below shows that a refused show earns
    // nothing.
    ad->show();
    world.run(1);
    EXPECT_EQ(trace.lines, (Lines{"load failed: no fill", "loaded", "opened", "closed", "show failed: already used"}));
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].adFormat, "INTER");
    EXPECT_EQ(impressions[0].networkName, "test-network");
    EXPECT_DOUBLE_EQ(impressions[0].revenueUsd, 0.012);
}

struct LoadCase {
    const char* name;
    AdOutcome outcome;
    bool started;
    const char* unitId;
    Lines expected;
};

TEST_F(SdkAds, LoadAnswersFollowTheScript) {
    // The case before the start has to stay first: the mediation is started by the first case that
    // needs it and remains started for those after it.
    const std::vector<LoadCase> cases{
        {"before the start", AdOutcome::Fill, false, "unit", {"load failed: not initialised"}},
        {"fill", AdOutcome::Fill, true, "unit", {"loaded"}},
        {"no fill", AdOutcome::NoFill, true, "unit", {"load failed: no fill"}},
        {"no answer", AdOutcome::Silent, true, "unit", {}},
        {"no unit id", AdOutcome::Fill, true, "", {"load failed: invalid request"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.started && !mediation.isInitialised()) startMediation();
        trace.lines.clear();
        mediation.setOutcome(c.outcome);
        auto ad = mediation.createInterstitial(c.unitId);
        ad->setEvents(trace.events());
        ad->load();
        // A full minute, far beyond the two seconds in which other loads are answered, so that an
        // empty list means no answer and not a slow one.
        world.run(60);
        EXPECT_EQ(trace.lines, c.expected);
        ad->destroy();
    }
}

// The two networks differ in two ways here: the mediation's banner waits for a show and reports
// revenue through the impression listener, while the second network's view appears on loading and
// raises the paid event.
TEST_F(SdkAds, BannersAppearOnceLoadedAndPayPerDisplay) {
    startMediation();
    startNetwork();
    std::vector<ImpressionData> impressions;
    mediation.setImpressionListener([&](const ImpressionData& d) { impressions.push_back(d); });
    Lines lines;
    BannerEvents events;
    events.loaded = [&] { lines.push_back("loaded"); };
    events.displayed = [&] { lines.push_back("displayed"); };
    events.loadFailed = [&](const AdFailure& f) { lines.push_back(failed("load failed", f)); };
    events.paid = [&](const AdValue& v) { lines.push_back("paid " + std::to_string(v.valueMicros)); };

    auto banner = mediation.createBanner({"banner-unit", BannerSize::Standard, BannerPosition::Bottom, false, false});
    banner->setEvents(events);
    banner->load();
    banner->show();  // asked before it loaded: shown once it has
    world.run(2);
    EXPECT_TRUE(banner->isVisible());
    // Hiding and showing again counts as another display without another load, hence two displayed
    // lines, two impressions and one loaded line.
    banner->hide();
    EXPECT_FALSE(banner->isVisible());
    banner->show();
    world.run(1);
    EXPECT_EQ(lines, (Lines{"loaded", "displayed", "displayed"}));
    EXPECT_EQ(impressions.size(), 2u);

    // The first banner is still up and writes to the same list, so the exact comparison below also
    // requires it to stay quiet meanwhile. The 500 paid is in millionths: 0.0005 of the currency.
    lines.clear();
    auto mrec = network.createBanner("mrec-unit", BannerSize::MediumRectangle, BannerPosition::BottomLeft);
    mrec->setEvents(events);
    mrec->load();
    world.run(2);
    EXPECT_TRUE(mrec->isVisible()) << "the second network shows a view as soon as it loads";
    EXPECT_EQ(lines, (Lines{"loaded", "displayed", "paid 500"}));

    lines.clear();
    // Set before the new view is loaded, because the outcome has to be in place when the load is
    // answered.
    network.setOutcome(AdOutcome::NoFill);
    mrec->destroy();
    mrec = network.createBanner("mrec-unit", BannerSize::MediumRectangle, BannerPosition::BottomLeft);
    mrec->setEvents(events);
    mrec->load();
    world.run(2);
    EXPECT_FALSE(mrec->isVisible());
    EXPECT_EQ(lines, Lines{"load failed: no fill"});
    banner->destroy();
    mrec->destroy();
}

TEST_F(SdkAds, AStartThatFailsSaysSoAndLoadsStayRefused) {
    Lines lines;
    mediation.setStartSucceeds(false);
    // The listener takes the success handler first and the failure handler second, the latter with
    // the reason as text.
    mediation.setStartListener({[&] { lines.push_back("mediation started"); },
                                [&](const std::string& e) { lines.push_back("mediation failed: " + e); }});
    mediation.initialise("app-key", {AdFormat::Rewarded});
    network.setStartSucceeds(false);
    // The second network reports a failed start as an empty status, without a reason.
    network.initialise([&](const std::optional<NetworkStartStatus>& s) {
        lines.push_back(s ? "network started" : "network failed");
    });
    world.run(2);
    EXPECT_EQ(lines, (Lines{"mediation failed: the network refused the app key", "network failed"}));
    EXPECT_FALSE(mediation.isRewardedReady());

    lines.clear();
    // A refused start is not final: the same network can be started again. The mediation's
    // listener still writes to this list, so the single adapter line also means that it did not
    // start or fail a second time.
    network.setStartSucceeds(true);
    network.initialise([&](const std::optional<NetworkStartStatus>& s) {
        ASSERT_TRUE(s);
        for (const auto& [name, status] : s->adapters)
            lines.push_back(name + (status.state == AdapterState::Ready ? " ready" : " not ready"));
    });
    world.run(2);
    EXPECT_EQ(lines, Lines{"test.Adapter ready"});
}

// ---------------------------------------------------------------- misbehaving networks

struct QuirkCase {
    const char* name;
    std::vector<AdQuirk> quirks;
    Lines expected;  // what the game hears, with the whole second after the show it hears it
};

TEST(SdkAdQuirks, EachQuirkMovesTheRewardOrTheCloseAsARealNetworkSometimesDoes) {
    // Times are seconds since the show; without a quirk the reward comes at 4 and the close at 5.
    // A reward after the close trails it by half a second, and late answers arrive together 90 s
    // after the ad has gone, 5 + 90 = 95. The screen lines keep their times and stay single in
    // every case, since the quirks touch just the ad's own answers.
    const std::vector<QuirkCase> cases{
        {"none", {}, {"on screen 0.0", "reward 4.0", "off screen 5.0", "closed 5.0"}},
        {"reward after the close", {AdQuirk::RewardAfterClose},
         {"on screen 0.0", "off screen 5.0", "closed 5.0", "reward 5.5"}},
        {"every answer twice", {AdQuirk::DuplicateCallbacks},
         {"on screen 0.0", "reward 4.0", "reward 4.0", "off screen 5.0", "closed 5.0", "closed 5.0"}},
        {"answers long after", {AdQuirk::LateCallbacks},
         {"on screen 0.0", "off screen 5.0", "reward 95.0", "closed 95.0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so a quirk switched on for one cannot leak into the next.
        sdk_test::SdkWorld world;
        for (const AdQuirk q : c.quirks) world.sdks().setAdQuirk(q, true);
        AdMediation& mediation = world.sdks().mediation();
        Lines lines;
        double shownAt = 0;
        // Appends the unscaled time since the show, rounded to a tenth: an event at 7.0 s for a
        // show at 3.0 s reads "4.0". The show time is captured by reference because it is set
        // after the handlers are registered.
        const auto note = [&](const std::string& what) {
            char after[16];
            std::snprintf(after, sizeof after, "%.1f", world.engine().clock().preciseUnscaledTime() - shownAt);
            lines.push_back(what + " " + after);
        };
        world.sdks().adNetwork().addAppStateListener(
            [&](AppState s) { note(s == AppState::Background ? "on screen" : "off screen"); });
        MediationRewardedEvents events;
        events.rewarded = [&](AdId, const AdReward&) { note("reward"); };
        events.closed = [&](AdId) { note("closed"); };
        mediation.setRewardedEvents(events);
        mediation.initialise("app-key", {AdFormat::Rewarded});
        world.run(3);
        shownAt = world.engine().clock().preciseUnscaledTime();
        mediation.showRewarded();
        // Has to reach past 95 s, or the late answers would be missing from the list.
        world.run(100);
        EXPECT_EQ(lines, c.expected);
    }
}

TEST(SdkAdQuirks, AFullScreenAdCanPauseTheApplicationWhileItShows) {
    sdk_test::SdkWorld world;
    world.sdks().setAdQuirk(AdQuirk::PausesApplication, true);
    AdMediation& mediation = world.sdks().mediation();
    mediation.initialise("app-key", {AdFormat::Rewarded});
    world.run(3);
    engine::Device& device = world.engine().system<engine::Device>();
    mediation.showRewarded();
    // One second in, the ad is still up; the five seconds after it pass the close at 5 s. The ad
    // must therefore finish although the application counts as paused.
    world.run(1);
    EXPECT_TRUE(device.paused());
    EXPECT_FALSE(device.focused());
    world.run(5);
    EXPECT_FALSE(device.paused());
    EXPECT_TRUE(device.focused());
}

// ---------------------------------------------------------------- ads that pause the game

struct PauseCase {
    const char* name;
    bool mediation;  // else the second network, whose pause option is the same switch for it
    FullScreenFormat format;
    bool pauseSwitch;
};

// Adds the test parameter to the shared fixture, so these cases start both networks with the same
// helpers as the other tests.
class SdkAdPause : public SdkAds, public ::testing::WithParamInterface<PauseCase> {
protected:
    // Sets the switch on both networks, so a case need not care which of them shows its ad.
    void setSwitch(bool on) {
        mediation.setPauseGameDuringAds(on);
        network.setPauseAppWhileBackground(on);
    }
    // A loaded ad of that network and format, shown; the mediation's rewarded ad is its own.
    std::shared_ptr<FullScreenAd> show(const PauseCase& c) {
        // The mediation's rewarded ad has no object to hand out, so the result is null and the
        // caller must check before destroying it.
        if (c.mediation && c.format == FullScreenFormat::Rewarded) {
            mediation.showRewarded();
            return nullptr;
        }
        std::shared_ptr<FullScreenAd> ad;
        // Writes to a local of this method by reference, so the load must be answered while the
        // world runs below, before the method returns.
        const auto keep = [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdFailure>) { ad = std::move(loaded); };
        if (c.mediation) {
            // The mediation gives out the object before it is loaded; the second network hands it
            // over with the answer to the load.
            ad = mediation.createInterstitial("interstitial-unit");
            ad->load();
        } else if (c.format == FullScreenFormat::Rewarded) {
            network.loadRewarded("rewarded-unit", keep);
        } else if (c.format == FullScreenFormat::AppOpen) {
            network.loadAppOpen("app-open-unit", keep);
        } else {
            network.loadInterstitial("interstitial-unit", keep);
        }
        world.run(2);
        EXPECT_TRUE(ad && ad->isReady());
        if (ad) ad->show();
        return ad;
    }
};

TEST_P(SdkAdPause, WithItsPauseSwitchAFullScreenAdHoldsTheClockUntilItCloses) {
    const PauseCase& c = GetParam();
    setSwitch(c.pauseSwitch);
    startMediation({AdFormat::Rewarded});
    startNetwork();
    // With the second spent in each start, this gives the mediation's rewarded ad three seconds to
    // be ready.
    world.run(1);
    engine::Clock& clock = world.engine().clock();
    // A half, not the usual 1, so that a close which merely reset the scale to normal would be
    // noticed.
    clock.setTimeScale(0.5);
    const auto ad = show(c);
    world.run(1);
    EXPECT_EQ(clock.isHeldStill(), c.pauseSwitch);
    EXPECT_EQ(clock.effectiveTimeScale(), c.pauseSwitch ? 0.0 : 0.5);
    EXPECT_EQ(clock.timeScale(), 0.5) << "the game's own scale is untouched";
    world.run(5);  // on screen for 5 s of real time, which runs on under the hold
    EXPECT_FALSE(clock.isHeldStill()) << "the close lets go";
    EXPECT_EQ(clock.effectiveTimeScale(), 0.5);
    if (ad) ad->destroy();
}

// The cases without the switch show that the hold comes from the switch and not from the ad
// itself. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sdk, SdkAdPause,
    ::testing::Values(PauseCase{"MediationRewarded", true, FullScreenFormat::Rewarded, true},
                      PauseCase{"MediationInterstitial", true, FullScreenFormat::Interstitial, true},
                      PauseCase{"NetworkInterstitial", false, FullScreenFormat::Interstitial, true},
                      PauseCase{"NetworkRewarded", false, FullScreenFormat::Rewarded, true},
                      PauseCase{"NetworkAppOpen", false, FullScreenFormat::AppOpen, true},
                      PauseCase{"MediationRewardedWithoutTheSwitch", true, FullScreenFormat::Rewarded, false},
                      PauseCase{"MediationInterstitialWithoutTheSwitch", true, FullScreenFormat::Interstitial, false},
                      PauseCase{"NetworkInterstitialWithoutTheSwitch", false, FullScreenFormat::Interstitial, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two ads on screen at once each hold the clock; what the game sets meanwhile runs once both have
// gone. An ad that fails to show never holds it, and a hung ad lets go when it is destroyed.
TEST_F(SdkAds, OverlappingFailedAndHungAdsNeverLeaveTheClockHeld) {
    // Counting from the rewarded show, the interstitial joins at 3 s and both hold the clock at 4
    // s. At 6 s the rewarded ad has been gone for a second, and at 10 s the interstitial has left
    // too.
    mediation.setPauseGameDuringAds(true);
    startMediation({AdFormat::Rewarded});
    world.run(1);
    engine::Clock& clock = world.engine().clock();
    auto ad = mediation.createInterstitial("interstitial-unit");
    ad->setEvents(trace.events());
    ad->load();
    world.run(2);
    ASSERT_EQ(trace.lines, Lines{"loaded"});

    mediation.showRewarded();
    world.run(3);
    ad->show();
    world.run(1);
    EXPECT_EQ(clock.holdCount(), 2u);
    // Stored while the clock is held: the effective scale stays 0 until the last hold is released,
    // then becomes 0.25. A hold that restored the scale it found would bring back the old value.
    clock.setTimeScale(0.25);
    world.run(2);  // the rewarded ad has closed, the interstitial is still up
    EXPECT_TRUE(ad->isOnScreen());
    EXPECT_EQ(clock.holdCount(), 1u);
    EXPECT_EQ(clock.effectiveTimeScale(), 0.0);
    world.run(4);
    EXPECT_FALSE(clock.isHeldStill());
    EXPECT_EQ(clock.effectiveTimeScale(), 0.25) << "what the game set under the ads";

    // This outcome lets the load succeed and fails the show, so the ad gets as far as asking for
    // the screen.
    mediation.setOutcome(AdKind::Interstitial, AdOutcome::ShowFailure);
    auto failing = mediation.createInterstitial("interstitial-unit");
    failing->load();
    world.run(2);
    failing->show();
    world.run(1);
    EXPECT_FALSE(clock.isHeldStill()) << "a show that failed";

    auto hung = mediation.createInterstitial("interstitial-unit");
    // The outcome counts at the load and again at the show. A silent load would never give an ad
    // to show, so it loads with a fill and turns silent just before the show.
    mediation.setOutcome(AdKind::Interstitial, AdOutcome::Fill);
    hung->load();
    world.run(2);
    mediation.setOutcome(AdKind::Interstitial, AdOutcome::Silent);
    hung->show();
    world.run(30);
    EXPECT_TRUE(hung->isOnScreen());
    EXPECT_TRUE(clock.isHeldStill()) << "a hung ad holds it as long as it stays";
    // The hold has to end within this call, as the world does not run again before the check.
    hung->destroy();
    EXPECT_FALSE(clock.isHeldStill());
    failing->destroy();
}

TEST_F(SdkAds, EachKindOfAdCanAnswerItsOwnWay) {
    startMediation({AdFormat::Rewarded});
    startNetwork();
    // Set through the common entry, the outcome reaches both networks, but for interstitials
    // alone; the rewarded kind keeps its fill.
    world.sdks().setAdOutcome(AdKind::Interstitial, AdOutcome::NoFill);
    EXPECT_EQ(mediation.outcome(AdKind::Interstitial), AdOutcome::NoFill);
    EXPECT_EQ(network.outcome(AdKind::Interstitial), AdOutcome::NoFill);
    EXPECT_EQ(mediation.outcome(AdKind::Rewarded), AdOutcome::Fill);
    auto ad = mediation.createInterstitial("interstitial-unit");
    ad->setEvents(trace.events());
    ad->load();
    bool staticLoaded = false;
    // A static ad must not count as an interstitial, or the no fill set above would stop this load
    // as well.
    network.loadStatic("static-unit", [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdFailure>) {
        staticLoaded = loaded != nullptr;
    });
    world.run(2);
    EXPECT_EQ(trace.lines, Lines{"load failed: no fill"});
    EXPECT_TRUE(staticLoaded);
    EXPECT_TRUE(mediation.isRewardedReady());

    world.sdks().setAdOutcome(AdOutcome::Fill);
    EXPECT_EQ(network.outcome(AdKind::Interstitial), AdOutcome::Fill) << "an outcome for all kinds replaces the others";
    ad->destroy();
}

} // namespace
