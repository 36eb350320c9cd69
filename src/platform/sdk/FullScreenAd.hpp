#pragma once
// One full-screen ad of either network: interstitial, rewarded, static or app-open. It loads once,
// shows once and is spent; the game makes a new one for the next ad. Every answer arrives on a
// later frame through the engine, and its time on screen runs on the unscaled clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/AdTypes.hpp"
#include "platform/sdk/Outcomes.hpp"

namespace sdk {

class SdkContext;

enum class FullScreenFormat { Interstitial, Rewarded, Static, AppOpen };

struct FullScreenAdConfig {
    std::string what;                           // "mediation interstitial": log lines and task names
    std::string unitId;
    FullScreenFormat format = FullScreenFormat::Interstitial;
    std::function<AdOutcome()> outcome;         // the network's script, read at load and at show
    std::function<bool()> networkReady;         // a load before the network started fails
    std::function<bool()> pausesGame;           // scaled time stands still while the ad is on screen
    std::function<void(const class FullScreenAd&)> reportImpression;  // the network's own revenue report
    std::optional<AdValue> paid;  // what each impression pays through the ad's paid handler
    AdReward reward;
    AdResponseInfo response;
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class State { Idle, Loading, Loaded, Showing, Spent, Destroyed };

    static std::shared_ptr<FullScreenAd> create(SdkContext& context, FullScreenAdConfig config);

    void setEvents(FullScreenAdEvents events) { events_ = std::move(events); }
    void load();
    // onEarned is called with the reward as well as events.rewarded.
    void show(std::function<void(const AdReward&)> onEarned = {});
    // Drops the handlers and cancels whatever is under way; a showing ad leaves the screen at once.
    void destroy();

    bool isReady() const { return state_ == State::Loaded; }
    bool isOnScreen() const { return onScreen_; }
    State state() const { return state_; }
    AdId id() const { return id_; }
    FullScreenFormat format() const { return config_.format; }
    const AdResponseInfo& responseInfo() const { return config_.response; }
    const std::string& what() const { return config_.what; }

    FullScreenAd(SdkContext& context, FullScreenAdConfig config);

private:
    // Posts a step that runs only if nothing has reset the ad since.
    void later(const char* step, double delay, std::function<void(FullScreenAd&)> run);
    void failLoad(AdFailureReason reason, const std::string& message);
    void failShow(AdFailureReason reason, const std::string& message, double delay = 0);
    void open(AdOutcome outcome, std::function<void(const AdReward&)> onEarned);
    // late: the answers come long after; rewardOwed: a watched rewarded ad that has not paid yet.
    void close(bool late, bool rewardOwed, const std::function<void(const AdReward&)>& onEarned);
    void sendReward(const std::function<void(const AdReward&)>& onEarned);
    void sendClosed();
    // The ad covers the game, and holds the game's clock still when its network does that; the
    // hold ends with every way the ad leaves the screen, destroy included.
    void takeScreen();
    void leaveScreen();
    bool rewarded() const { return config_.format == FullScreenFormat::Rewarded; }

    SdkContext& context_;
    FullScreenAdConfig config_;
    FullScreenAdEvents events_;
    State state_ = State::Idle;
    AdId id_;
    bool onScreen_ = false;
    std::uint64_t clockHold_ = 0;  // the engine clock's hold while the ad pauses the game; 0: none
    unsigned ticket_ = 0;  // bumped by destroy so queued steps of the old life do nothing
};

} // namespace sdk
