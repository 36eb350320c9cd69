// Remote values copied into the manager's entries, the fetch's retry chain, and the revenue reports
// of both ad networks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"

namespace {

using game::TavoAnalysisManager;
using monetisation_test::World;
using Entry = TavoAnalysisManager::RemoteConfigData;

// The manager started, with the suite ready.
engine::Handle<TavoAnalysisManager> readyManager(World& w) {
    auto manager = w.placeAnalytics();
    w.eng().advance(0.5);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // stand in a function that returns a handle.
    EXPECT_TRUE(manager->sendAnalytics);
    return manager;
}

// Collects the arguments of each call with that name, in the order the recorder lists them. The
// ordered JSON type keeps the parameters in the order they were added, which the revenue tests
// compare.
std::vector<nlohmann::ordered_json> recorded(const sdk::CallRecorder& recorder, const char* call) {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& c : recorder.callsNamed(call)) out.push_back(c.args);
    return out;
}

// Keeps only the parameters of ad_impression events, so other events the manager sends do not
// disturb the counts.
std::vector<nlohmann::ordered_json> impressions(World& w) {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& args : recorded(w.sdks().analytics().recorder(), "event"))
        if (args["name"] == "ad_impression") out.push_back(args["params"]);
    return out;
}

// Sets only the name and type; a test that depends on a certain local value has to set it itself,
// as the copy test does with 7.
Entry entry(const char* name, Entry::DataType type) {
    Entry e;
    e.name = name;
    e.type = type;
    return e;
}

// ---------------------------------------------------------------- copying the values

// The shipped values file, so a fetch succeeds.
nlohmann::json withValuesFile() {
    auto settings = monetisation_test::baseSettings();
    settings["sdk"]["remoteConfig"]["valuesFile"] = std::string(DOJO_SOURCE_DIR) + "/assets/remote_config.json";
    return settings;
}

TEST(RemoteCopy, ValuesGoToEveryEntryHoldingTheKeyAndABadOneIsSkipped) {
    World w(withValuesFile());
    auto manager = readyManager(w);
    manager->remote_Data.clear();
    manager->remote_Data.push_back(entry("ads_enabled", Entry::DataType::BOOLEAN));
    manager->remote_Data.push_back(entry("level_count", Entry::DataType::NUMBER));
    manager->remote_Data.push_back(entry("bad_count", Entry::DataType::NUMBER));
    // A 7 can be told from a zero that a failed parse might leave behind.
    manager->remote_Data[2].DefaultValue_Number = 7;
    int fetchedEvents = 0;
    // Subscribed after the last push_back, since growing the vector may move its entries to new
    // storage.
    auto heard = manager->remote_Data[0].onFetched.subscribe([&](Entry&) { ++fetchedEvents; });
    w.placeController();
    std::size_t handedOn = 0;
    auto controllerHeard =
        game::AdController::onRemoteConfigSuccess.subscribe([&](const sdk::RemoteValues& v) { handedOn = v.size(); });
    // The service yields "ads" before "ads_enabled": both hold part of the entry's name.
    w.sdks().analytics().remoteConfig().setDefaults(
        {{"ads", "false"}, {"bad_count", "lots"}, {"ads_enabled", "true"}, {"level_count", "2.9"}});

    manager->FetchRemoteConfig();
    w.eng().advance(1.0);
    // Both "ads" and "ads_enabled" occur in this entry's name, so it is written twice: first
    // false, then true. That is also why onFetched is raised twice for one entry.
    EXPECT_TRUE(manager->remote_Data[0].DefaultValue_Boolean) << "the later key wins";
    EXPECT_EQ(fetchedEvents, 2);
    EXPECT_EQ(manager->remote_Data[1].DefaultValue_Number, 2) << "a number is truncated";
    EXPECT_EQ(manager->remote_Data[2].DefaultValue_Number, 7) << "an unreadable value leaves the local one";
    // Counts what is handed on, not what was copied: the unreadable "lots" is among the four.
    EXPECT_EQ(handedOn, 4u) << "the ad controller still gets every value";
}

TEST(RemoteCopy, TheSettingsNameTheHandlersThatLogAFetchedEntry) {
    auto settings = withValuesFile();
    // The settings have to be complete before the World is built from them. The second entry lists
    // a known handler beside an unknown one, to show that the bad name does not stop the good one.
    settings["analytics"]["remoteData"] = nlohmann::json::parse(R"([
        {"name": "ads_settings", "type": "JSON", "default": "{}", "onFetched": ["OnFetchAdsSettings"]},
        {"name": "low_end_devices", "type": "JSON", "default": "{}", "onFetched": ["OnFetchLowEndDevicesSettings", "Nobody"]}
    ])");
    World w(settings);
    // Capturing starts before the manager is placed, because the unknown handler is reported
    // during start-up, before the values below are even set.
    engine::LogCapture log;
    auto manager = readyManager(w);
    EXPECT_TRUE(log.contains("names no handler 'Nobody'"));
    w.sdks().analytics().remoteConfig().setDefaults(
        {{"ads_settings", R"({"interstitialSeconds":10})"}, {"low_end_devices", R"({"memoryMb":2048})"}});
    manager->FetchRemoteConfig();
    w.eng().advance(1.0);
    EXPECT_TRUE(log.contains(R"(Ads settings: {"interstitialSeconds":10})"));
    // The handler listed next to 'Nobody' still ran and logged its value.
    EXPECT_TRUE(log.contains(R"(Low-end device settings: {"memoryMb":2048})"));
}

// ---------------------------------------------------------------- the fetch chain

TEST(RemoteFetch, AFailedFetchRetriesEveryTenSecondsAsOneChain) {
    World w;
    // Has to come before readyManager, whose start-up already begins a fetch.
    w.sdks().analytics().remoteConfig().setFetchWorks(false);
    auto manager = readyManager(w);  // the start-up attempt started the first fetch
    int initialised = 0;
    auto heard = manager->OnRemoteConfigInitialized.subscribe([&] { ++initialised; });
    w.eng().advance(1.0);
    EXPECT_EQ(initialised, 1) << "a failure still tells the listeners";
    manager->FetchRemoteConfig();  // while its retry waits: only logged
    manager->OnCloudInitialized.raise();  // a second start-up attempt: the same
    // Brings the time since subscribing to 10 s. The next answer needs the 10 s wait plus half a
    // second of fetching, so the count is still 1 here and becomes 2 within the following second.
    w.eng().advance(9.0);
    EXPECT_EQ(initialised, 1);
    w.eng().advance(1.0);
    EXPECT_EQ(initialised, 2) << "the retry, 10 s after the failure";
    // One full round is 10 s of waiting and 0.5 s of fetching, so exactly one more answer fits.
    // Had the two extra requests above started chains of their own, the count would be higher.
    w.eng().advance(10.5);  // each fetch takes half a second
    EXPECT_EQ(initialised, 3) << "one chain, not three";
}

// ---------------------------------------------------------------- revenue

TEST(Revenue, AppOpenImpressionsAreSummedToACentAndEachReachesAttribution) {
    World w;
    auto manager = readyManager(w);
    const sdk::AdResponseInfo response{"adapter.Class", "source instance"};
    // The amount is in millionths of the currency: 4000 is 0.004 USD.
    const sdk::AdValue value{4000, "USD", sdk::AdValuePrecision::Precise};
    // Three equal payments trace the sum: 0.004 and 0.008 stay below a cent and are only stored,
    // while 0.012 passes it, is sent as one impression and sets the stored sum back to 0.
    manager->PaidAdAnalytics("OPEN_AD", response, value);
    EXPECT_EQ(TavoAnalysisManager::getAdValue("OPEN_AD"), "0.004");
    manager->PaidAdAnalytics("OPEN_AD", response, value);
    EXPECT_EQ(TavoAnalysisManager::getAdValue("OPEN_AD"), "0.008");
    EXPECT_TRUE(impressions(w).empty());
    manager->PaidAdAnalytics("OPEN_AD", response, value);
    EXPECT_EQ(TavoAnalysisManager::getAdValue("OPEN_AD"), "0");

    const auto sent = impressions(w);
    ASSERT_EQ(sent.size(), 1u);
    // Comparing the dumped text checks the order of the parameters as well as their values. The
    // value is the whole sum of 0.012, not just the cent that was reached.
    EXPECT_EQ(sent[0].dump(), R"({"value":0.012,"currency":"USD","precision":")" +
                                  std::string(sdk::precisionName(sdk::AdValuePrecision::Precise)) +
                                  R"(","network":"adapter.Class"})");
    const auto reports = recorded(w.sdks().attribution().recorder(), "adRevenue");
    // Attribution does not wait for the cent: it gets three reports of 0.004 each, where analytics
    // got a single event.
    ASSERT_EQ(reports.size(), 3u);
    for (const auto& r : reports) {
        EXPECT_DOUBLE_EQ(r["revenue"].get<double>(), 0.004);
        EXPECT_EQ(r["monetisingNetwork"], "adapter.Class");
    }
}

TEST(Revenue, AMediationImpressionIsReportedAtOnceInItsParameterOrder) {
    World w;
    auto manager = readyManager(w);
    // An amount of 0.0005 is far below a cent, so an event here shows that mediation revenue
    // bypasses the summing used for app-open ads.
    manager->PaidAdAnalytics(sdk::ImpressionData{"net", "BANNER", "inst", 0.0005});
    const auto sent = impressions(w);
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, v] : sent[0].items()) names.push_back(name);
    // The order can be checked only because the arguments are ordered JSON; the plain
    // nlohmann::json type would sort the names and put ad_format first.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"}));
    EXPECT_EQ(sent[0]["ad_unit_name"], "BANNER");
    EXPECT_DOUBLE_EQ(sent[0]["value"].get<double>(), 0.0005);
    ASSERT_EQ(recorded(w.sdks().attribution().recorder(), "adRevenue").size(), 1u);
}

TEST(Revenue, WithAnalyticsOffNothingIsCountedOrReported) {
    World w;
    // Placed without the half second that readyManager waits, so both calls below arrive while
    // analytics is still off.
    auto manager = w.placeAnalytics();  // the suite has not answered yet
    manager->PaidAdAnalytics("OPEN_AD", {"adapter.Class", "src"}, {4000, "USD", sdk::AdValuePrecision::Precise});
    manager->PaidAdAnalytics(sdk::ImpressionData{"net", "INTER", "inst", 0.02});
    // A single 0.004 would send no impression even with analytics on, so the stored sum is checked
    // instead: its key must not exist at all.
    EXPECT_FALSE(w.store().has("tROASOPEN_AD"));
    EXPECT_TRUE(recorded(w.sdks().attribution().recorder(), "adRevenue").empty());
}

} // namespace
