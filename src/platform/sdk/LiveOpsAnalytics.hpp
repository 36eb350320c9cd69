#pragma once
// The live-ops analytics service: it starts from its own settings record (game id and key of the
// platform), then takes custom, purchase, ad and progression events. Every call is recorded;
// events sent before the start are recorded as dropped, which is what the service does with them.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Settings;
}

namespace sdk {

class CallRecorder;
class SdkContext;

enum class LiveOpsAdKind { RewardedVideo, Interstitial, Banner, AppOpen };
enum class LiveOpsProgress { Start, Complete, Fail };

using TextParams = std::vector<std::pair<std::string, std::string>>;

class LiveOpsAnalytics {
public:
    // platform names the settings record: liveOps.<platform>.gameId and .gameKey.
    LiveOpsAnalytics(SdkContext& context, std::filesystem::path callLog, std::string platform = "android");
    ~LiveOpsAnalytics();

    // Asynchronous; a record without a game id or key fails the start (logged, the key never).
    void initialise();
    bool isInitialised() const { return state_ == State::Started; }

    void customEvent(const std::string& name);
    void customEvent(const std::string& name, const std::string& value);
    void customEvent(const std::string& name, const TextParams& params);
    void purchaseEvent(const std::string& currency, double amount, const std::string& itemName,
                       const std::string& category, const std::string& store);
    void adEvent(LiveOpsAdKind kind, const std::string& placement, const std::string& adId, const std::string& mediation);
    void progressionEvent(LiveOpsProgress progress, int level, const std::string& episode = "Levels");
    void setApplicationPaused(bool paused);

    const CallRecorder& recorder() const { return *recorder_; }

private:
    enum class State { Stopped, Starting, Started };

    void send(std::string call, nlohmann::ordered_json args);

    SdkContext& context_;
    std::unique_ptr<CallRecorder> recorder_;  // behind a pointer: its JSON stays out of this header
    std::string platform_;
    State state_ = State::Stopped;
};

} // namespace sdk
