// Money paths through the driver, on the dojo binary: what a player pays for is granted once,
// whatever the store and the ad networks do and whenever the game is killed or restarted.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/DriverDialogue.hpp"
#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

using testing_support::Dialogue;
using testing_support::play;

// The start-up chain to the menu scene, with the ad networks and the store up.
const std::pair<std::string, std::string> kStart{"wait scene MainMenu 2", "ok"};

nlohmann::json storeState(const TempDir& data) {
    std::ifstream in(data.path() / "sdk" / "store.json");
    return nlohmann::json::parse(in);
}

// Lines of one of the SDKs' call logs that mention the text.
int logged(const TempDir& data, const char* file, const std::string& text) {
    std::ifstream in(data.path() / "sdk" / file);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

int charges(const TempDir& data) { return storeState(data).at("transactions").get<int>(); }

// ---------------------------------------------------------------- purchases

TEST(MoneyE2E, TwoBuysOfACoinPackInOneFrameChargeOnceAndGrantOnce) {
    TempDir data;
    play({kStart,
          {"buy coins500", "ok"},
          {"buy coins500", "refused: a purchase is with the store"},
          {"advance 3", "ok"},
          {"get int COINS_KEY", "600"},
          {"get string GrantedTransactionIds", "txn-00000001"}},
         data);
    EXPECT_EQ(charges(data), 1);
    EXPECT_EQ(logged(data, "attribution.jsonl", "\"call\":\"purchase\""), 1);
    EXPECT_TRUE(storeState(data).at("pending").empty());
}

TEST(MoneyE2E, APurchaseUnderWayWhenTheGameIsKilledIsGrantedOnceAtTheNextStartAndConfirmed) {
    TempDir data;
    play({kStart,
          {"buy coins1000", "ok"},
          {"kill", "ok"},
          kStart,
          {"get int COINS_KEY", "1100"},
          {"restart", "ok"},
          kStart,
          {"get int COINS_KEY", "1100"}},
         data);
    EXPECT_EQ(charges(data), 1);
    EXPECT_TRUE(storeState(data).at("pending").empty()) << "confirmed";
    EXPECT_FALSE(storeState(data).contains("inFlight"));
}

TEST(MoneyE2E, RemoveAdsWhoseGrantFailsOnceIsGrantedAfterARestart) {
    TempDir data;
    // The shipped settings with the test fault switched on.
    const fs::path assets = fs::path(DOJO_SOURCE_DIR) / "assets";
    auto settings = nlohmann::json::parse(std::ifstream(assets / "settings.json"));
    settings["purchases"]["testFaults"]["failFirstGrant"] = true;
    settings["sdk"]["remoteConfig"]["valuesFile"] = (assets / "remote_config.json").string();
    TempDir scratch("dojo-settings");
    const fs::path file = scratch.path() / "settings.json";
    std::ofstream(file) << settings.dump(2);

    play({kStart,
          {"set int ADS_KEY 1", "ok"},  // ads on, as the absent key means, but readable
          {"buy remove-ads", "ok"},
          {"advance 3", "ok"},
          {"get int ADS_KEY", "1"},
          {"get string GrantedTransactionIds", ""},
          {"restart", "ok"},
          kStart,
          {"get int ADS_KEY", "0"},
          {"get string GrantedTransactionIds", "txn-00000001"},
          {"restart", "ok"},
          kStart,
          {"get int ADS_KEY", "0"}},
         data, "--settings '" + file.string() + "'");
    EXPECT_EQ(charges(data), 1);
    EXPECT_TRUE(storeState(data).at("pending").empty());
    EXPECT_EQ(storeState(data).at("owned").size(), 1u);
}

TEST(MoneyE2E, ARedeliveredPurchaseThatWasGrantedIsConfirmedAndGrantsNothing) {
    TempDir data;
    play({kStart,
          {"purchase lost-confirmations on", "ok"},
          {"buy coins500", "ok"},
          {"advance 3", "ok"},
          {"get int COINS_KEY", "600"},
          {"restart", "ok"},
          kStart,
          {"get int COINS_KEY", "600"}},
         data);
    EXPECT_TRUE(storeState(data).at("pending").empty()) << "confirmed at the second start";
    EXPECT_EQ(logged(data, "attribution.jsonl", "\"call\":\"purchase\""), 1);
}

// ---------------------------------------------------------------- rewarded ads

TEST(MoneyE2E, TwoRewardRequestsInOneFramePlayOneAdAndGrantOnce) {
    TempDir data;
    play({{"set int FirstPlay 4", "ok"},  // past the tutorial fight, on the main menu
          kStart,
          {"reward GetFreeCoins", "ok"},
          {"reward GetFreeCoins", "ignored: a reward request waits for its ad"},
          {"screens", "MainMenu(Clone)"},  // and no no-video notice
          {"advance 12", "ok"},
          {"get int COINS_KEY", "150"}},
         data);
    EXPECT_EQ(logged(data, "analytics.jsonl", "\"name\":\"ad_rewarded\""), 1);
}

// Ad A is closed early and its close is reported a minute and a half later; the watchdog has ended
// A by then, and the late close arrives while ad B is on screen. B's reward is still B's.
TEST(MoneyE2E, ALateCloseOfAnEarlierAdLeavesTheCurrentAdsReward) {
    TempDir data;
    play({kStart,
          {"ad rewarded close-without-reward", "ok"},
          {"ad late-callbacks on", "ok"},
          {"reward FreeSpin", "ok"},
          {"frames 2", "ok"},
          {"ad fill", "ok"},
          {"ad late-callbacks off", "ok"},
          {"advance 89", "ok"},           // A left the screen after 2 s; its close comes at 92 s
          {"reward GetFreeCoins", "ok"},  // B is on screen from 89 s to 94 s
          {"advance 12", "ok"},
          {"get int COINS_KEY", "150"},
          {"get int TotalSpin", "0"}},
         data);
    EXPECT_EQ(logged(data, "analytics.jsonl", "\"name\":\"ad_rewarded\""), 2);
}

TEST(MoneyE2E, AShowThatNeverAnswersEndsAfterAMinuteAndTheNextRewardPays) {
    TempDir data;
    play({kStart,
          {"ad silent", "ok"},
          {"reward FreeSpin", "ok"},
          {"ad fill", "ok"},
          {"timescale effective", "0"},
          {"timescale", "1"},
          {"advance 59", "ok"},
          {"timescale effective", "0"},
          {"advance 4", "ok"},
          {"timescale effective", "1"},
          {"get int TotalSpin", "0"},
          {"reward GetFreeCoins", "ok"},
          {"advance 12", "ok"},
          {"get int COINS_KEY", "150"}},
         data);
}

TEST(MoneyE2E, ARewardReportedAfterTheClosePaysOnce) {
    TempDir data;
    play({kStart,
          {"ad reward-after-close on", "ok"},
          {"ad duplicate-callbacks on", "ok"},
          {"reward GetFreeCoins", "ok"},
          {"advance 12", "ok"},
          {"get int COINS_KEY", "150"}},
         data);
}

} // namespace
