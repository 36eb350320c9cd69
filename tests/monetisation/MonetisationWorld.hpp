#pragma once
// A game process in small for the ad and analytics tests: an engine with fast SDK timings and the
// ad identifiers in its settings, the SDK stand-ins, the ad controller's outcome events counted,
// and every static of the game fresh, as at the start of a run.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AdNetworkRoutes.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/BannerBackgroundSize.hpp"
#include "monetisation/LiveOpsAnalyticsManager.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/sdk/CallRecorder.hpp"
#include "platform/sdk/Sdks.hpp"
#include "support/GameStatics.hpp"
#include "support/TestEngine.hpp"

namespace monetisation_test {

inline nlohmann::json baseSettings() {
    return nlohmann::json::parse(R"({
      "ads": {
        "mediation": {
          "appKey": "5e4d3c2b",
          "bannerUnitId": "bannerunit000001",
          "interstitialUnitId": "interunit0000001",
          "rewardedUnitId": "rewardunit000001",
          "childAudienceKeys": [{"key": "partner01_child_audience", "value": "true"}]
        },
        "network": {"mrecUnitId": "net/mrec", "staticUnitId": "net/static", "interstitialUnitId": "net/inter",
                    "rewardedUnitId": "net/rewarded", "appOpenUnitIds": ["net/open1", "net/open2", "net/open3"]}
      },
      "liveOps": {"android": {"gameId": "test-game", "gameKey": "test-key"}},
      "analytics": {
        "liveOps": {"initialise": true},
        "remoteData": [{"name": "show_loading_ad", "type": "BOOLEAN", "default": true},
                       {"name": "show_pause_loading_ad", "type": "BOOLEAN", "default": false}]
      },
      "sdk": {"timing": {"initSeconds": 0.2, "loadSeconds": 0.2, "reloadSeconds": 0.1,
                         "fullScreenSeconds": 3.0, "rewardAfterSeconds": 2.0, "skipAfterSeconds": 1.0}}
    })");
}

// How the rewarded requests of a test ended.
struct Outcomes {
    int gave = 0;
    int cancelled = 0;
    int noVideo = 0;
    bool operator==(const Outcomes&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcomes& o) {
    return out << "{gave " << o.gave << ", cancelled " << o.cancelled << ", no video " << o.noVideo << "}";
}

class World {
public:
    explicit World(const nlohmann::json& settings = baseSettings(), bool withSdks = true) {
        testing_support::resetGameStatics();
        engine_ = testing_support::makeEngine(settings.dump());
        if (withSdks) {
            sdks_ = std::make_unique<sdk::Sdks>(*engine_, sdk::SdkPaths{});
            sdks_->setCoverListener([this](bool covered) {
                if (covered) ++fullScreenShows;
            });
        }
        using Ticket = game::AdController::RewardTicket;
        heard_.push_back(game::AdController::gaveRewardMethod.subscribe([this](Ticket t) {
            ++outcomes.gave;
            answered.push_back(t);
        }));
        heard_.push_back(game::AdController::cancelRewardedAdMethod.subscribe([this](Ticket t) {
            ++outcomes.cancelled;
            answered.push_back(t);
        }));
        heard_.push_back(game::AdController::noRewardedVideoMethod.subscribe([this](Ticket t) {
            ++outcomes.noVideo;
            answered.push_back(t);
        }));
    }
    ~World() {
        sdks_.reset();
        testing_support::resetGameStatics();
    }

    engine::Engine& eng() { return *engine_; }
    sdk::Sdks& sdks() { return *sdks_; }
    engine::KeyValueStore& store() { return engine_->store(); }

    // The ad controller on its own object, configured before it wakes, as the scene would have it.
    template <class Configure>
    engine::Handle<game::AdController> placeController(Configure configure) {
        auto holder = engine_->createObject("AdController");
        holder->setActive(false);
        auto controller = holder->add<game::AdController>();
        configure(*controller);
        holder->setActive(true);
        return controller;
    }
    // The player answers the consent form, as the first scene asks before the managers' scene.
    void answerConsent(sdk::ConsentOutcome answer = sdk::ConsentOutcome::Given) {
        auto& consent = sdks_->consent();
        consent.setOutcome(answer);
        consent.requestInfoUpdate({}, [&consent](const auto&) { consent.loadAndShowFormIfRequired([](const auto&) {}); });
        engine_->advance(3.0);
    }
    engine::Handle<game::AdController> placeController() {
        return placeController([](game::AdController&) {});
    }
    // The controller, started, with the mediation network up and its first interstitial loaded.
    template <class Configure>
    engine::Handle<game::AdController> startController(Configure configure) {
        auto controller = placeController(configure);
        engine_->advance(1.0);
        return controller;
    }
    engine::Handle<game::AdController> startController() {
        return startController([](game::AdController&) {});
    }

    engine::Handle<game::TavoAnalysisManager> placeAnalytics() {
        return engine_->createObject("TavoAnalysisManager")->add<game::TavoAnalysisManager>();
    }

    // The names of the events the analytics suite was handed, in order.
    std::vector<std::string> suiteEvents() const {
        std::vector<std::string> names;
        for (const auto& call : sdks_->analytics().recorder().callsNamed("event"))
            names.push_back(call.args["name"].get<std::string>());
        return names;
    }
    // The live-ops calls that were sent (not dropped), as "name" or "name value".
    std::vector<nlohmann::ordered_json> liveOpsEvents() const {
        std::vector<nlohmann::ordered_json> sent;
        for (const auto& call : sdks_->liveOps().recorder().callsNamed("customEvent"))
            if (!call.args.value("dropped", false)) sent.push_back(call.args);
        return sent;
    }

    Outcomes outcomes;
    std::vector<game::AdController::RewardTicket> answered;  // the ticket of each outcome, in order
    int fullScreenShows = 0;

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<sdk::Sdks> sdks_;  // after the engine: gone before it
    std::vector<engine::Subscription> heard_;  // the outcome counters on the controller's events
};

} // namespace monetisation_test
