#pragma once
// One banner view of either network: it loads, is shown and hidden any number of times, and is
// destroyed. Answers arrive on later frames through the engine.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/AdTypes.hpp"
#include "platform/sdk/Outcomes.hpp"

namespace sdk {

class SdkContext;

struct BannerAdConfig {
    std::string what;
    std::string unitId;
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::Bottom;
    bool displayOnLoad = false;
    bool respectSafeArea = false;
    std::function<AdOutcome()> outcome;
    std::function<bool()> networkReady;
    std::function<void(const class BannerAd&)> reportImpression;  // the network's own revenue report
    std::optional<AdValue> paid;  // what each impression pays through the banner's paid handler
};

class BannerAd : public std::enable_shared_from_this<BannerAd> {
public:
    enum class State { Idle, Loading, Loaded, Destroyed };

    static std::shared_ptr<BannerAd> create(SdkContext& context, BannerAdConfig config);

    void setEvents(BannerEvents events) { events_ = std::move(events); }
    void load();
    // Before the banner has loaded, show() makes it appear as soon as it does.
    void show();
    void hide();
    void destroy();
    // The player taps the banner on screen: it opens its full-screen page (nothing while hidden).
    void tap();

    State state() const { return state_; }
    bool isLoaded() const { return state_ == State::Loaded; }
    bool isVisible() const { return visible_; }
    BannerSize size() const { return config_.size; }
    BannerPosition position() const { return config_.position; }
    bool respectsSafeArea() const { return config_.respectSafeArea; }

    BannerAd(SdkContext& context, BannerAdConfig config);

private:
    void later(const char* step, double delay, std::function<void(BannerAd&)> run);
    void display();

    SdkContext& context_;
    BannerAdConfig config_;
    BannerEvents events_;
    State state_ = State::Idle;
    bool visible_ = false;
    bool showWhenLoaded_ = false;  // wanted on screen: set by show(), cleared by hide()
    bool displayFails_ = false;  // the script at load time said the view would not present
    unsigned ticket_ = 0;
};

} // namespace sdk
