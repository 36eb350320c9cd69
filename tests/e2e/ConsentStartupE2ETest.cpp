// The first start of the dojo binary on a fresh data folder, by the player's consent answer: what
// the first scene starts, what it hands on to the ad SDKs, and that it is left once, read in the
// script's answers, the game's log and the SDKs' call logs.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/DummyWindow.hpp"
#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

struct Start {
    std::vector<std::string> answers;
    std::string log;

    int count(const std::string& text) const {
        int n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
        return n;
    }
};

// Runs the script with the game's log kept; `settings` in place of the shipped file when given.
Start startUp(const std::string& script, const TempDir& data, const std::string& settings = "") {
    TempDir scratch("dojo-consent-log");
    const fs::path logFile = scratch.path() / "log.txt";
    const std::string args = "--verbose" + (settings.empty() ? std::string() : " --settings '" + settings + "'");
    auto run = testing_support::runDojoScript(script, data.str(), args, "", logFile.string());
    EXPECT_EQ(run.exitCode, 0);
    std::stringstream log;
    log << std::ifstream(logFile).rdbuf();
    return {std::move(run.lines), log.str()};
}

std::string analyticsConsent(const TempDir& data) {
    std::ifstream in(data.path() / "sdk" / "analytics.jsonl");
    std::string last = "never set";
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.at("call") == "setConsent") last = entry.at("args").at("analyticsStorage").get<std::string>();
    }
    return last;
}

constexpr const char* kFail = "the answer does not allow ads";
constexpr const char* kAfterStartUp = "sdk network\nsdk privacy do_not_sell\nget int AppOpenCheck_\n";

struct AnswerCase {
    const char* name;
    const char* beforeTheMenu;  // the script up to the menu scene
    std::vector<std::string> answers;
    int fails;
    const char* analytics;
    const char* logged;  // a line the start must log
};

class FirstStart : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(FirstStart, TheFirstSceneIsLeftOnceWithWhatTheAnswerAllows) {
    const AnswerCase& c = GetParam();
    TempDir data;
    const Start start = startUp(std::string(c.beforeTheMenu) + "wait scene MainMenu 0.1\nadvance 5\n" + kAfterStartUp, data);
    EXPECT_EQ(start.answers, c.answers);
    EXPECT_EQ(start.count("scene loaded: Managers"), 1);
    EXPECT_EQ(start.count(kFail), c.fails);
    EXPECT_EQ(analyticsConsent(data), c.analytics);
    EXPECT_EQ(start.count(c.logged), 1) << c.logged;
}

// Every start ends in "ok" for the wait and the advance, then the network, "do_not_sell" and "AppOpenCheck_".
INSTANTIATE_TEST_SUITE_P(
    ConsentE2E, FirstStart,
    ::testing::Values(
        AnswerCase{"Yes", "consent yes\n", {"ok", "ok", "ok", "started", "false", "1"}, 0, "granted",
                   "AppTrackingConsent: ad network initialisation complete"},
        AnswerCase{"No", "consent no\n", {"ok", "ok", "ok", "not started", "true", "0"}, 1, "denied",
                   "the player's consent does not allow ads; the ad network stays off"},
        AnswerCase{"UpdateFails", "consent error\n", {"ok", "ok", "ok", "not started", "unset", "0"}, 1, "denied",
                   "Failed to gather consent with error: "},
        // Nothing answers: the first scene goes after its 10 s with nothing handed on.
        AnswerCase{"Silent", "consent silent\nadvance 9.8\nscene\n",
                   {"ok", "ok", "Consent", "ok", "ok", "not started", "unset", "0"}, 0, "denied",
                   "no answer from the consent service or the ad network in 10 s"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentE2E, ARememberedYesStartsTheNetworkBeforeAskingAndSwitchesOnce) {
    TempDir data;
    const Start start = startUp("consent yes\nwait scene MainMenu 0.1\nrestart\nwait scene MainMenu 0.1\nadvance 1\n"
                                "sdk network\n",
                                data);
    EXPECT_EQ(start.answers, (std::vector<std::string>{"ok", "ok", "ok", "ok", "ok", "started"}));
    EXPECT_EQ(start.count("scene loaded: Managers"), 2) << "once in each process";
    const std::string second = start.log.substr(start.log.rfind("scene loaded: Consent"));
    const auto starting = second.find("AppTrackingConsent: initialising the ad network");
    ASSERT_NE(starting, std::string::npos);
    EXPECT_LT(starting, second.find("AppTrackingConsent: gathering consent"));
}

// ---------------------------------------------------------------- the form that waits for the player

// The shipped settings with the form waiting for a click, as it does in a window.
class FormWaitsForThePlayer {
public:
    FormWaitsForThePlayer() {
        auto settings = nlohmann::json::parse(std::ifstream(fs::path(DOJO_SOURCE_DIR) / "assets" / "settings.json"));
        settings["sdk"]["consent"]["formWaitsForPlayer"] = true;
        std::ofstream(file_) << settings.dump(2);
    }
    std::string path() const { return file_.string(); }

private:
    TempDir scratch_{"dojo-settings"};
    fs::path file_ = scratch_.path() / "settings.json";
};

struct ClickCase {
    const char* name;
    const char* button;
    const char* network;
    const char* doNotSell;
};

class PlayersClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(PlayersClick, AFormLeftOpenHalfAMinuteStillTakesThePlayersClickAndNothingElse) {
    const ClickCase& c = GetParam();
    TempDir data;
    const FormWaitsForThePlayer settings;
    // The script's own answer is the opposite of the click: only the click counts.
    const std::string scripted = std::string(c.button) == "ConsentButton" ? "consent no\n" : "consent yes\n";
    const Start start = startUp(scripted + "advance 30\nscene\nexists ConsentForm/Panel/DoNotConsentButton\nclick ConsentForm/Panel/" +
                                    c.button + "\nwait scene MainMenu 0.1\nexists ConsentForm\nsdk network\n" +
                                    "sdk privacy do_not_sell\n",
                                data, settings.path());
    EXPECT_EQ(start.answers, (std::vector<std::string>{"ok", "ok", "Consent", "true", "ok", "ok", "false", c.network,
                                                        c.doNotSell}));
    EXPECT_EQ(start.count("scene loaded: Managers"), 1);
}

INSTANTIATE_TEST_SUITE_P(ConsentE2E, PlayersClick,
                         ::testing::Values(ClickCase{"Consent", "ConsentButton", "started", "false"},
                                           ClickCase{"DoNotConsent", "DoNotConsentButton", "not started", "true"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentE2E, InAWindowTheFormWaitsForTheClickWhateverTheScriptSays) {
    TempDir data("dojo-window-data");
    const int code = testing_support::runInDummyWindow(
        "consent no\nadvance 30\nclick ConsentForm/Panel/ConsentButton\nwait scene Managers\n", data);
    EXPECT_EQ(code, 0) << "the form was there to click after half a minute";
    const auto saved = nlohmann::json::parse(std::ifstream(data.path() / "sdk" / "consent.json"));
    EXPECT_EQ(saved.at("answer"), "given");
}

} // namespace
