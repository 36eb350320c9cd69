// The second ad network, app-open ads and the rate dialog through the driver, on the dojo binary:
// what the player's consent, a fresh install and the next starts do, read in the SDKs' call logs.
#include <filesystem>
#include <fstream>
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

// The calls of one SDK's log with that name, as their arguments.
std::vector<nlohmann::json> calls(const TempDir& data, const char* file, const std::string& call) {
    std::vector<nlohmann::json> found;
    std::ifstream in(data.path() / "sdk" / file);
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.at("call") == call) found.push_back(entry.at("args"));
    }
    return found;
}

int analyticsEvents(const TempDir& data, const std::string& prefix) {
    int count = 0;
    for (const auto& args : calls(data, "analytics.jsonl", "event"))
        if (args.at("name").get<std::string>().rfind(prefix, 0) == 0) ++count;
    return count;
}

// The shipped settings with a player who answers the consent form at once, so the first start's
// app-open ad loads while the game is still opening, as it does on a phone where the first scene
// asked before.
class QuickConsent {
public:
    QuickConsent() {
        const fs::path assets = fs::path(DOJO_SOURCE_DIR) / "assets";
        auto settings = nlohmann::json::parse(std::ifstream(assets / "settings.json"));
        settings["sdk"]["timing"]["consentFormSeconds"] = 0.2;
        settings["sdk"]["remoteConfig"]["valuesFile"] = (assets / "remote_config.json").string();
        std::ofstream(file_) << settings.dump(2);
    }
    std::string args() const { return "--settings '" + file_.string() + "'"; }

private:
    TempDir scratch_{"dojo-settings"};
    fs::path file_ = scratch_.path() / "settings.json";
};

TEST(AdNetworkE2E, AFreshInstallHoldsItsFirstAppOpenAdBackAndEveryNextStartShowsOne) {
    TempDir data;
    const QuickConsent settings;
    play({{"consent yes", "ok"}, {"get int AppOpenCheck_", "0"}, {"advance 5", "ok"}, {"get int AppOpenCheck_", "1"}}, data,
         settings.args());
    EXPECT_EQ(analyticsEvents(data, "ad_app_open"), 0);

    play({{"advance 5", "ok"}, {"restart", "ok"}, {"advance 5", "ok"}}, data, settings.args());
    EXPECT_EQ(analyticsEvents(data, "ad_app_open"), 2) << "one at each start's app-open moment";
}

struct ConsentCase {
    const char* name;
    const char* answer;
    int appOpenAds;
};

class AdNetworkConsentE2E : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(AdNetworkConsentE2E, TheNetworkLoadsNothingWithoutTheAnswerAllowingAds) {
    const ConsentCase& c = GetParam();
    TempDir data;
    const QuickConsent settings;
    play({{std::string("consent ") + c.answer, "ok"},
          {"set int AppOpenCheck_ 1", "ok"},  // past the first chance of the install
          {"advance 8", "ok"},
          {"restart", "ok"},
          {"advance 8", "ok"}},
         data, settings.args());
    EXPECT_EQ(analyticsEvents(data, "ad_app_open"), c.appOpenAds);
    EXPECT_EQ(analyticsEvents(data, "ad_adnetwork"), 0) << "nothing of the network was shown either";
}

INSTANTIATE_TEST_SUITE_P(AdNetworkE2E, AdNetworkConsentE2E,
                         ::testing::Values(ConsentCase{"Yes", "yes", 2}, ConsentCase{"No", "no", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdNetworkE2E, TheRateDialogStandsTimeStillAndSendsOnlyHighRatingsToTheStoreReview) {
    TempDir data;
    const std::string dialog = "PotraitNativeAndroidRateDialogMenu(Clone)";
    play({{"set int RATE_KEY 1", "ok"},
          {"advance 5", "ok"},
          {"open PotraitNativeAndroidRateDialogMenu", "ok"},
          {"timescale", "0"},
          {"click " + dialog + "/Panel/Stars/2", "ok"},
          {"active " + dialog + "/Panel/FinalPanel", "false"},
          {"click " + dialog + "/Panel/RateButton", "ok"},
          {"frames 1", "ok"},
          {"exists " + dialog, "false"},
          {"timescale", "1"},
          {"get int RATE_KEY", "1"},
          {"open PotraitNativeAndroidRateDialogMenu", "ok"},
          {"click " + dialog + "/Panel/Stars/4", "ok"},
          {"active " + dialog + "/Panel/FinalPanel", "true"},
          {"click " + dialog + "/Panel/RateButton", "ok"},
          {"advance 2", "ok"},
          {"exists " + dialog, "false"},
          {"timescale", "1"},
          {"get int RATE_KEY", "0"}},
         data);
    EXPECT_EQ(calls(data, "review.jsonl", "requestReviewFlow").size(), 1u);
    EXPECT_EQ(calls(data, "review.jsonl", "launchReviewFlow").size(), 1u);
}

} // namespace
