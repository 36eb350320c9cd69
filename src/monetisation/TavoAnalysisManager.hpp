#pragma once
// TavoAnalysisManager: starts the analytics suite, owns the switch `sendAnalytics` that every
// sender of the suite's events checks, sends the ad-show events, and holds the remote-config
// entries (their defaults come from the settings) that a remote fetch overwrites, and reports the
// revenue of every paid impression of both ad networks.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "monetisation/AdController.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/sdk/AdTypes.hpp"
#include "platform/sdk/RemoteConfig.hpp"

namespace engine {
class Settings;
}

namespace game {

class TavoAnalysisManager : public engine::ComponentOf<TavoAnalysisManager> {
public:
    // One remote-configuration entry: a fetch overwrites the default that matches its type.
    struct RemoteConfigData {
        enum class DataType { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };

        std::string name;
        DataType type = DataType::BOOLEAN;
        int DefaultValue_Number = 0;
        std::string DefaultValue_String;
        bool DefaultValue_Boolean = false;
        std::string DefaultValue_Json;
        engine::Event<RemoteConfigData&> onFetched{"TavoAnalysisManager.RemoteConfigData.onFetched"};
        // The manager's handlers the settings name for `onFetched` ("OnFetchAdsSettings").
        std::vector<std::string> listeners;
    };

    // Positions in `remote_Data` with a fixed meaning.
    static constexpr std::size_t kBattleLoadingAdEntry = 0;  // the battle loading screen shows its loading ad
    static constexpr std::size_t kPauseLoadingAdEntry = 1;   // the pause screen opens the loading-ad overlay

    static inline engine::Handle<TavoAnalysisManager> Instance{};
    // The same, with an error line when there is none.
    static engine::Handle<TavoAnalysisManager> instance();

    std::vector<RemoteConfigData> remote_Data;
    RemoteConfigData remote_adsSettings;
    RemoteConfigData remote_LowEndDevices;
    // After every start-up attempt, whatever its outcome.
    engine::Event<> OnCloudInitialized{"TavoAnalysisManager.OnCloudInitialized"};
    engine::Event<> OnRemoteConfigInitialized{"TavoAnalysisManager.OnRemoteConfigInitialized"};
    bool sendAnalytics = false;            // the suite reported itself ready; never goes back

    static void declareOperations(engine::Operations<TavoAnalysisManager>& ops);

    // The boolean of an entry by position; the fallback (and a warning) when there is no such entry.
    static bool remoteFlag(std::size_t position, bool fallback);
    // The entries the settings configure under "analytics.remoteData"; bad entries are logged and skipped.
    static std::vector<RemoteConfigData> configuredRemoteData(const engine::Settings& settings);

    // Entry listeners: the fetched settings' JSON text, in the log.
    void OnFetchAdsSettings(RemoteConfigData& entry);
    void OnFetchLowEndDevicesSettings(RemoteConfigData& entry);

    // Starts the analytics suite; tries again every 10 s until it is ready.
    void cloudAnalysis();

    // The ad-show events: nothing while the suite is not ready.
    void AdAnalysis(AdController::AdType type);
    void AdAnalysis(AdController::BannerAdTypes type);
    void AdAnalysis(const std::string& eventName);

    // Fetches the remote values after every start-up attempt of the suite and, after a failure, every
    // 10 s. One fetch at a time: while one runs or its retry waits, another start only logs, so the
    // suite's repeated start-ups never multiply the chains into the service's throttle.
    void FetchRemoteConfig();

    // One impression of the mediation network, reported at once in US dollars.
    void PaidAdAnalytics(const sdk::ImpressionData& impression);
    // A paid impression of the second network, by ad kind name ("REWARD_ADNETWORK", "OPEN_AD"):
    // attribution hears each impression as it comes; the analytics event waits until the kind's
    // stored sum reaches 0.01.
    void PaidAdAnalytics(std::string_view kindName, const sdk::AdResponseInfo& response, const sdk::AdValue& value);

    // The not yet reported revenue of an ad kind under "tROAS" + kind name, as stored text ("0").
    static std::string getAdValue(const std::string& kindName);
    static void setAdValue(const std::string& kindName, const std::string& value);
    // The same sum as a number, stored in the invariant format; unreadable text counts as 0 and is reset.
    static double readAdSum(const std::string& kindName);
    static void writeAdSum(const std::string& kindName, double sum);

    void onWake() override;
    void onFirstFrame() override;
    void onApplicationPause(bool paused) override;

private:
    void finishCloudStart(bool available);
    void subscribeConfiguredListeners();
    void onFetchEnded(sdk::TaskOutcome outcome);
    void copyRemoteValues(const sdk::RemoteValues& values);

    bool fetchRunning_ = false;
};

} // namespace game
