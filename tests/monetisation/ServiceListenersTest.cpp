// The services of the managers' scene that only watch: the play-time counter, the internet check
// with its panel, and the push-message listener.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/InternetCheckScript.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/PushMessagingListener.hpp"
#include "monetisation/ServiceSetup.hpp"
#include "monetisation/TavoSessionAnalyticsManager.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"

namespace {

using game::TavoSessionAnalyticsManager;
using monetisation_test::World;

// ---------------------------------------------------------------- play time

struct Sent {
    std::string name;
    double at;  // unscaled seconds after the counter was placed
};

// The play-time events as they arrive, with their unscaled time after `start`.
struct PlayTimeLog {
    // Steps one frame at a time up to `until` seconds after `start`, so each event's time is known
    // to within a frame. A second call goes on from where the first stopped: runUntil(100) and
    // then runUntil(2410) make one run.
    void runUntil(double until) {
        while (w.eng().clock().preciseUnscaledTime() - start < until) {
            w.eng().step();
            const auto names = w.suiteEvents();
            // `seen` keeps its place between frames and calls, so an event is recorded once. Names
            // without the Session_ prefix are passed over but still counted as seen.
            for (; seen < names.size(); ++seen)
                if (names[seen].rfind("Session_", 0) == 0)
                    sent.push_back({names[seen], w.eng().clock().preciseUnscaledTime() - start});
        }
    }

    // The tests fill w and start by position, as in PlayTimeLog{w, start}, so these two must stay
    // first and in this order.
    World& w;
    double start;
    std::size_t seen = 0;
    std::vector<Sent> sent;
};

// Places a counter and sets its switches before any frame runs. The 1 and 40 minute switches are
// on in both forms, and everySwitch adds the ten between them.
engine::Handle<TavoSessionAnalyticsManager> placeCounter(World& w, bool everySwitch) {
    auto counter = w.eng().createObject("TavoSessionAnalyticsManager")->add<TavoSessionAnalyticsManager>();
    counter->for1minutes = counter->for40minutes = true;
    if (everySwitch)
        for (bool* s : {&counter->for2minutes, &counter->for3minutes, &counter->for4minutes, &counter->for5minutes,
                        &counter->for10minutes, &counter->for15minutes, &counter->for20minutes, &counter->for25minutes,
                        &counter->for30minutes, &counter->for35minutes})
            *s = true;
    return counter;
}

// Runs past forty minutes with only the first and last thresholds switched on, so an event from
// any threshold between them would show as a third entry.
TEST(PlayTime, OnlyTheSwitchedThresholdsAreSentOnUnscaledTime) {
    World w;
    // At 20 frames a second a frame lasts 0.05 s, so the run takes about 48,000 frames, and the
    // 0.11 s tolerance below is about two of them.
    w.eng().setFramesPerSecond(20);  // forty minutes of frames
    w.placeAnalytics();
    w.eng().advance(0.5);
    // Read after the half second given to the analytics manager, so that the times count from the
    // counter's placing.
    const double start = w.eng().clock().preciseUnscaledTime();
    auto counter = placeCounter(w, false);
    int reachedOne = 0;
    auto heard = TavoSessionAnalyticsManager::on1minuteMethod.subscribe([&] { ++reachedOne; });
    w.eng().clock().setTimeScale(0);  // a fight paused behind a dialog does not stop the count

    PlayTimeLog log{w, start};
    log.runUntil(100);
    EXPECT_EQ(counter->currentMinutes, 1);
    log.runUntil(2410);
    ASSERT_EQ(log.sent.size(), 2u);
    EXPECT_EQ(log.sent[0].name, "Session_1_Minutes");
    // Sixty seconds plus a lead of 1.5 s. The fortieth minute comes at 2401.5 s, with the same
    // lead, so the delay is paid once at the start and does not grow with each minute.
    EXPECT_NEAR(log.sent[0].at, 61.5, 0.11);
    EXPECT_EQ(log.sent[1].name, "Session_40_Minutes");
    EXPECT_NEAR(log.sent[1].at, 2401.5, 0.11);
    EXPECT_EQ(counter->currentMinutes, 40);
    EXPECT_EQ(reachedOne, 1);
}

// The counter looks for its analytics manager only early on. A manager placed after 0.6 s is not
// picked up, and the minutes do not even begin to count.
TEST(PlayTime, WithoutAnAnalyticsManagerHalfASecondInNothingIsSentAllRun) {
    World w;
    w.eng().setFramesPerSecond(20);
    const double start = w.eng().clock().preciseUnscaledTime();
    // With every switch on, the silence cannot come from a threshold that was off.
    auto counter = placeCounter(w, true);
    w.eng().advance(0.6);
    w.placeAnalytics();  // too late for this counter
    PlayTimeLog log{w, start};
    // Long enough for the 1, 2 and 3 minute events, the last of which would be due near 181.5 s.
    log.runUntil(200);
    EXPECT_TRUE(log.sent.empty());
    EXPECT_EQ(counter->currentMinutes, 0);
}

// ---------------------------------------------------------------- internet check

struct InternetWorld {
    // Places the listeners as the game does, and runs one frame before the check is looked up and
    // used.
    InternetWorld() {
        game::placeServiceListeners(w.eng());
        w.eng().step();
        check = w.eng().find("InternetCheckScript")->get<game::InternetCheckScript>();
    }
    bool panelShown() { return check->timeoutMenu->activeSelf(); }
    void setOnline(bool online) {
        engine::Device::current().setReachability(online ? engine::Reachability::ViaCarrier
                                                         : engine::Reachability::NotReachable);
    }
    // Unscaled seconds until the panel shows (or hides), at most `limit`.
    double secondsUntilPanel(bool shown, double limit = 6) {
        // If the panel never changes, the loop ends at the limit and returns at least 6 s, which
        // fails the callers' 5.05 s bound instead of hanging the test.
        const double start = w.eng().clock().preciseUnscaledTime();
        while (panelShown() != shown && w.eng().clock().preciseUnscaledTime() - start < limit) w.eng().step();
        return w.eng().clock().preciseUnscaledTime() - start;
    }

    World w;
    engine::Handle<game::InternetCheckScript> check;
};

// The parameter is the time scale: 1 for a running game and 0 for a paused one, where only a wait
// in unscaled time can end.
class InternetPanel : public ::testing::TestWithParam<double> {};

TEST_P(InternetPanel, FollowsTheNetworkWithinFiveSecondsAtAnyTimeScale) {
    InternetWorld net;
    net.w.eng().clock().setTimeScale(GetParam());
    EXPECT_FALSE(net.panelShown());
    EXPECT_EQ(net.w.eng().findComponents<game::InternetCheckScript>().size(), 1u);

    net.setOnline(false);
    // Five seconds is the longest wait for the next look at the network, and the extra 0.05 s
    // leaves room for the frame on which it lands.
    EXPECT_LE(net.secondsUntilPanel(true), 5.05);
    EXPECT_TRUE(net.panelShown());
    net.setOnline(true);
    EXPECT_LE(net.secondsUntilPanel(false), 5.05);
    EXPECT_FALSE(net.panelShown());

    // The panel's own button answers at once.
    net.setOnline(false);
    // No frame runs between the call and the check, so the panel must change inside TryAgain
    // itself and not at the next timed look.
    net.check->TryAgain();
    EXPECT_TRUE(net.panelShown());
    net.setOnline(true);
    const auto tryAgain = net.w.eng().findPath("InternetCheckScript/timeoutMenu/Panel/TryAgainButton");
    ASSERT_TRUE(tryAgain);
    // Clicking the button found by its path also tests that the panel's button is wired to the
    // check.
    tryAgain->get<engine::Button>()->click();
    EXPECT_FALSE(net.panelShown());
}

INSTANTIATE_TEST_SUITE_P(InternetCheck, InternetPanel, ::testing::Values(1.0, 0.0),
                         [](const auto& info) { return info.param == 0.0 ? std::string("Paused") : std::string("Running"); });

TEST(InternetCheck, EveryStartIsReportedOnlineOrNotAndTheWatchersOutliveTheirScene) {
    InternetWorld net;
    net.w.eng().advance(1.0);
    const auto events = net.w.suiteEvents();
    // Nothing here has taken the device offline, yet the event is expected exactly once, because
    // it goes out at each start.
    EXPECT_EQ(std::count(events.begin(), events.end(), "NoInternetConnection"), 1);
    net.w.eng().addScene("Next", [](engine::Engine&) {});
    net.w.eng().loadScene("Next");
    // The handles are read after this frame, once the scene change has been carried out. A handle
    // to a destroyed object would read as false.
    net.w.eng().step();
    EXPECT_TRUE(net.check);
    EXPECT_TRUE(TavoSessionAnalyticsManager::Instance);
    EXPECT_EQ(net.w.eng().findComponents<game::PushMessagingListener>().size(), 1u);
    net.setOnline(false);
    // The check must still be working in the new scene, not merely exist.
    EXPECT_LE(net.secondsUntilPanel(true), 5.05);
}

// ---------------------------------------------------------------- push messages

TEST(PushListener, SubscribesAfterTwoSecondsOfGameTimeAndNeverLogsTheToken) {
    World w;
    engine::LogCapture log;
    std::string token;
    sdk::PushMessaging& push = w.sdks().analytics().push();
    // Added before the analytics start, so the token is caught whenever the registration delivers
    // it.
    push.addTokenListener([&](const std::string& t) { token = t; });
    w.placeAnalytics();  // the suite's start registers the device
    auto listener = w.eng().createObject("PushMessagingListener")->add<game::PushMessagingListener>();

    w.eng().clock().setTimeScale(0);
    // Three real seconds are more than the wait, but at time scale 0 no game time passes. Later
    // 1.9 s is still too short, and 0.2 s more makes 2.1 s.
    w.eng().advance(3.0);
    EXPECT_FALSE(listener->subscribed()) << "the wait is in game time";
    w.eng().clock().setTimeScale(1);
    w.eng().advance(1.9);
    EXPECT_FALSE(listener->subscribed());
    w.eng().advance(0.2);
    EXPECT_TRUE(listener->subscribed());
    w.eng().advance(0.5);
    // Stops the test if no token came, since the check that the log lacks it would then prove
    // nothing.
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(log.contains("received a registration token"));
    EXPECT_FALSE(log.contains(token));

    push.receive({"dojo-news", "m1", {}, "News", "A new belt"});
    w.eng().advance(0.1);
    EXPECT_TRUE(log.contains("Received a new message from: dojo-news"));

    // Gone with its object: the service calls it no more.
    listener->object().destroy();
    w.eng().step();
    // Drops the line logged for the first message, so the last check can only find one written
    // after the listener was destroyed.
    log.clear();
    push.receive({"dojo-news", "m2", {}, "News", "Another belt"});
    w.eng().advance(0.1);
    EXPECT_FALSE(log.contains("Received a new message"));
}

} // namespace
