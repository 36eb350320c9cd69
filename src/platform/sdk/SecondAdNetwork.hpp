#pragma once
// The second ad network: medium-rectangle banners, static, interstitial, rewarded and app-open
// ads, each paid impression reported in millionths of its currency, and the application's
// foreground and background notifications. Full-screen ads load through a callback that hands
// over the ad; the game then attaches its handlers to it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdScript.hpp"
#include "platform/sdk/AdTypes.hpp"
#include "platform/sdk/BannerAd.hpp"
#include "platform/sdk/FullScreenAd.hpp"
#include "platform/sdk/Outcomes.hpp"

namespace sdk {

class SdkContext;

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

struct NetworkStartStatus {
    std::map<std::string, AdapterStatus> adapters;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

enum class AppState { Foreground, Background };

// The ad on success, a failure otherwise.
using FullScreenLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdFailure>)>;

class SecondAdNetwork {
public:
    explicit SecondAdNetwork(SdkContext& context);
    SecondAdNetwork(const SecondAdNetwork&) = delete;
    SecondAdNetwork& operator=(const SecondAdNetwork&) = delete;

    // Every kind answers so from now on.
    void setOutcome(AdOutcome outcome) { script_.setAll(outcome); }
    void setOutcome(AdKind kind, AdOutcome outcome) { script_.set(kind, outcome); }
    AdOutcome outcome() const { return script_.all(); }
    AdOutcome outcome(AdKind kind) const { return script_.outcome(kind); }
    void setStartSucceeds(bool succeeds) { startSucceeds_ = succeeds; }

    // --- Options and start ---
    // With it on, the network's full-screen ads hold the game's clock still while they show.
    void setPauseAppWhileBackground(bool pause) { pauseWhileBackground_ = pause; }
    bool pausesAppWhileBackground() const { return pauseWhileBackground_; }
    // Our callbacks always arrive on the main thread; the flag is kept for the game to read back.
    void setEventsOnMainThread(bool onMain) { eventsOnMainThread_ = onMain; }
    bool eventsOnMainThread() const { return eventsOnMainThread_; }
    void setRequestConfiguration(RequestConfiguration configuration) { requestConfiguration_ = std::move(configuration); }
    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
    // Answers a status with every adapter on success, nothing on failure. A second call while
    // starting or started answers the same way once the start is done.
    void initialise(std::function<void(std::optional<NetworkStartStatus>)> done);
    bool isInitialised() const { return state_ == State::Started; }

    // --- Full-screen ads ---
    void loadStatic(const std::string& unitId, FullScreenLoadCallback done);
    void loadInterstitial(const std::string& unitId, FullScreenLoadCallback done);
    void loadRewarded(const std::string& unitId, FullScreenLoadCallback done);
    void loadAppOpen(const std::string& unitId, FullScreenLoadCallback done);

    // --- Banners: a view shows itself as soon as it has loaded ---
    std::shared_ptr<BannerAd> createBanner(const std::string& unitId, BannerSize size, BannerPosition position);

    // --- Application state ---
    int addAppStateListener(std::function<void(AppState)> listener);
    void removeAppStateListener(int id);
    // The device reports a change; the full-screen ads of both networks do too while they cover the game.
    void applicationStateChanged(AppState state);

private:
    enum class State { Stopped, Starting, Started };
    void load(const char* what, FullScreenFormat format, std::int64_t micros, const std::string& unitId,
              FullScreenLoadCallback done);
    void finishStart();
    NetworkStartStatus readyStatus() const;

    SdkContext& context_;
    AdScript script_;
    bool startSucceeds_;
    State state_ = State::Stopped;
    bool pauseWhileBackground_ = false;
    bool eventsOnMainThread_ = false;
    RequestConfiguration requestConfiguration_;
    std::vector<std::function<void(std::optional<NetworkStartStatus>)>> startWaiters_;
    std::map<int, std::function<void(AppState)>> appStateListeners_;
    int nextListenerId_ = 1;
};

} // namespace sdk
