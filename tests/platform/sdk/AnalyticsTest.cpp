/*
 * Drives the analytics, live-ops, attribution and push services of an SdkWorld and checks them
 * from two sides: the calls kept by a service's recorder and the JSON lines left in its file.
 * Answers that arrive through callbacks are gathered in local variables, and the tests advance the
 * world with run before reading them. Those locals are captured by reference, so they have to stay
 * alive for as long as the world is run.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "SdkWorld.hpp"
#include "platform/engine/Log.hpp"

using namespace sdk;
using nlohmann::ordered_json;

namespace {

// Expects one complete JSON document per line: parse throws on a blank or broken line, which fails
// the calling test. A final newline adds no entry, because getline finds nothing after it, so the
// size of the result equals the number of calls written. Empty text gives an empty vector.
std::vector<ordered_json> jsonLines(const std::string& text) {
    std::vector<ordered_json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(ordered_json::parse(line));
    return out;
}

// ordered_json keeps its keys in insertion order, so comparing this list checks the order of the
// parameters too. With plain nlohmann::json the keys would come out sorted and a reordering would
// go unnoticed.
std::vector<std::string> keysOf(const ordered_json& object) {
    std::vector<std::string> out;
    for (const auto& [key, value] : object.items()) out.push_back(key);
    return out;
}

TEST(SdkAnalytics, EventsAreRecordedWithTheirParametersInOrderAndWrittenAsJsonLines) {
    sdk_test::SdkWorld world;
    AnalyticsSuite& analytics = world.sdks().analytics();
    analytics.setConsent({{ConsentType::AdUserData, ConsentState::Granted}, {ConsentType::AdStorage, ConsentState::Denied}});
    // The value types matter as much as the values: 0.012 has to be recorded as a floating-point
    // number and the int64 3 as an integer, which the checks on "value" and "count" tell apart.
    analytics.logEvent("ad_impression", {{"value", 0.012}, {"currency", std::string("USD")}, {"count", std::int64_t{3}}});
    analytics.logEvent("UpgradePlayerSelectionmenu ", {{"Fitness", std::string("Power")}});
    analytics.logEvent("Inapp_purchase_success");

    const auto events = analytics.recorder().callsNamed("event");
    // Stops the test here on a wrong count, since events[0] to events[2] are read below without a
    // bounds check.
    ASSERT_EQ(events.size(), 3u);
    const auto& impression = events[0].args;
    EXPECT_EQ(impression["name"], "ad_impression");
    EXPECT_EQ(keysOf(impression["params"]), (std::vector<std::string>{"value", "currency", "count"}));
    EXPECT_TRUE(impression["params"]["value"].is_number_float());
    EXPECT_TRUE(impression["params"]["count"].is_number_integer());
    EXPECT_EQ(impression["params"]["currency"], "USD");
    EXPECT_EQ(events[1].args["name"], "UpgradePlayerSelectionmenu ") << "names are kept exactly, blanks too";
    // An event logged without parameters still has to record a params entry. The arguments are
    // const here, and operator[] on a const json object with a missing key is undefined instead of
    // giving null.
    EXPECT_TRUE(events[2].args["params"].empty());

    const auto lines = jsonLines(world.read(world.file("sdk/analytics.jsonl")));
    ASSERT_EQ(lines.size(), analytics.recorder().calls().size());
    EXPECT_EQ(lines[0]["call"], "setConsent");
    // Comparing two ordered_json objects takes key order into account, so adUserData must also be
    // written before adStorage, as it was passed.
    EXPECT_EQ(lines[0]["args"], (ordered_json{{"adUserData", "granted"}, {"adStorage", "denied"}}));
    EXPECT_EQ(lines[1]["service"], "analytics");
    EXPECT_EQ(lines[1]["args"], impression);
}

TEST(SdkAnalytics, TheCallLogGrowsAcrossRuns) {
    sdk_test::SdkWorld world;
    world.sdks().analytics().logEvent("first");
    world.restart();
    world.sdks().analytics().logEvent("second");
    const auto lines = jsonLines(world.read(world.file("sdk/analytics.jsonl")));
    // The line from before the restart must still be there. A log emptied at start-up would hold
    // only "second", and lines[1] would then be out of range, hence the assertion.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["args"]["name"], "second");
}

TEST(SdkLiveOps, EventsBeforeTheStartAreDroppedAndTheKeyIsNeverWritten) {
    // Created before the world, so that messages logged while the world is being set up are
    // captured as well.
    engine::LogCapture log;
    sdk_test::SdkWorld world;
    LiveOpsAnalytics& liveOps = world.sdks().liveOps();
    // Sent before initialise on purpose. The event is still recorded, but marked as dropped, so
    // events[0] and events[1] below differ in that flag.
    liveOps.customEvent("Days", "Day0");
    liveOps.initialise();
    world.run(1);
    ASSERT_TRUE(liveOps.isInitialised());
    liveOps.customEvent("First_Flow", TextParams{{"MenuName", "Mainmenu"}, {"ButtonClick", "3_Btn_Clicked"}});

    const auto events = liveOps.recorder().callsNamed("customEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].args["dropped"], true);
    EXPECT_EQ(events[1].args["dropped"], false);
    EXPECT_EQ(keysOf(events[1].args["params"]), (std::vector<std::string>{"MenuName", "ButtonClick"}));

    EXPECT_FALSE(log.contains("test-secret-key"));
    const std::string file = world.read(world.file("sdk/liveops.jsonl"));
    // Shows that the file was really written. Without this, the search for the key below would
    // also succeed on an empty file.
    EXPECT_NE(file.find("First_Flow"), std::string::npos);
    EXPECT_EQ(file.find("test-secret-key"), std::string::npos);
}

TEST(SdkLiveOps, ARecordWithoutAKeyDoesNotStart) {
    engine::LogCapture log;
    sdk_test::SdkWorld world(nlohmann::json::parse(R"({"liveOps": {"android": {"gameKey": ""}}})"));
    world.sdks().liveOps().initialise();
    // Gives the start time to finish before it is judged; checked at once, isInitialised could be
    // false for a start that was merely still under way.
    world.run(1);
    EXPECT_FALSE(world.sdks().liveOps().isInitialised());
    EXPECT_TRUE(log.contains("lacks a game id or key"));
}

TEST(SdkAttribution, RevenueAndPurchasesAreRecordedAndPurchasesAnswered) {
    sdk_test::SdkWorld world;
    Attribution& attribution = world.sdks().attribution();
    attribution.trackAdRevenue({"test.Adapter", "second network", "USD", 0.004, {{"ad_unit", "x"}, {"ad_type", "OPEN_AD"}}});
    std::vector<VerificationResult> answers;
    // The two purchases differ only in their fourth field. Both callbacks append to the same
    // vector, so the comparison with Passed, Failed checks the order of the answers and that each
    // callback ran exactly once.
    attribution.verifyAndTrackPurchase({"coins", "0.99", "USD", "txn-1", {}},
                                       [&](VerificationResult r) { answers.push_back(r); });
    attribution.verifyAndTrackPurchase({"coins", "0.99", "USD", "", {}},
                                       [&](VerificationResult r) { answers.push_back(r); });
    world.run(1);
    EXPECT_EQ(answers, (std::vector<VerificationResult>{VerificationResult::Passed, VerificationResult::Failed}));

    const auto revenue = attribution.recorder().callsNamed("adRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_DOUBLE_EQ(revenue[0].args["revenue"].get<double>(), 0.004);
    EXPECT_EQ(keysOf(revenue[0].args["params"]), (std::vector<std::string>{"ad_unit", "ad_type"}));
    const auto purchases = attribution.recorder().callsNamed("purchase");
    // The purchase whose verification failed is recorded too, so the answer does not decide
    // whether a call is kept.
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0].args["transactionId"], "txn-1");
    EXPECT_EQ(purchases[0].args["delivered"], true);
    // One ad revenue call plus two purchases make the three lines.
    EXPECT_EQ(jsonLines(world.read(world.file("sdk/attribution.jsonl"))).size(), 3u);
}

TEST(SdkPush, TheTokenReachesLateListenersAndNeverTheLog) {
    engine::LogCapture log;
    sdk_test::SdkWorld world;
    AnalyticsSuite& analytics = world.sdks().analytics();
    std::vector<DependencyStatus> statuses;
    analytics.checkDependencies([&](DependencyStatus s) { statuses.push_back(s); });
    world.run(3);
    ASSERT_EQ(statuses, std::vector<DependencyStatus>{DependencyStatus::Available});
    EXPECT_TRUE(analytics.isReady());

    std::string token;
    std::vector<std::string> senders;
    // Registered only after the suite became ready. If the token were announced just once, at that
    // moment, this listener would miss it and the token would still be empty below.
    analytics.push().addTokenListener([&](const std::string& t) { token = t; });
    analytics.push().addMessageListener([&](const PushMessage& m) { senders.push_back(m.from); });
    analytics.push().receive({"sender-1", "m-1", {{"k", "v"}}, "title", "body"});
    world.run(1);
    // Has to hold before the log is searched, because looking for an empty token would prove
    // nothing.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(senders, std::vector<std::string>{"sender-1"});
    EXPECT_FALSE(log.contains(token));
}

TEST(SdkAnalytics, MissingDependenciesLeaveTheSuiteUnready) {
    sdk_test::SdkWorld world(sdk_test::script("analyticsAvailable", false));
    std::vector<DependencyStatus> statuses;
    world.sdks().analytics().checkDependencies([&](DependencyStatus s) { statuses.push_back(s); });
    world.run(1);
    // The callback must still come, exactly once, when the dependencies are missing; a caller
    // waiting for the answer would otherwise wait forever.
    EXPECT_EQ(statuses, std::vector<DependencyStatus>{DependencyStatus::Missing});
    EXPECT_FALSE(world.sdks().analytics().isReady());
    EXPECT_FALSE(world.sdks().analytics().push().hasToken());
}

} // namespace
