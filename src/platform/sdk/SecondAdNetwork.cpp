/*
 * Plays the part of an ad network: a start that takes time, full-screen and banner ads whose
 * results come from a script, and a list of application state listeners. Starting moves from
 * Stopped through Starting to Started, or back to Stopped on failure, and ads ask for that state
 * through a callback instead of copying it. The four full-screen loaders differ only in label,
 * format and price and meet in one load method. Start answers go through the context's queue, so a
 * caller is not called back from inside its own initialise call.
 */
#include "platform/sdk/SecondAdNetwork.hpp"

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

SecondAdNetwork::SecondAdNetwork(SdkContext& context)
    : context_(context),
      script_(context.settings().script.ads, context.settings().script.adsByKind),
      startSucceeds_(context.settings().script.networkStarts) {}

namespace {
// Maps the ad's format to the kind under which the script keeps its outcome. The return after the
// switch only serves a value outside the four enumerators.
AdKind kindOf(FullScreenFormat format) {
    switch (format) {
    case FullScreenFormat::Interstitial: return AdKind::Interstitial;
    case FullScreenFormat::Rewarded: return AdKind::Rewarded;
    case FullScreenFormat::Static: return AdKind::Static;
    case FullScreenFormat::AppOpen: return AdKind::AppOpen;
    }
    return AdKind::Interstitial;
}
} // namespace

NetworkStartStatus SecondAdNetwork::readyStatus() const {
    NetworkStartStatus status;
    for (const auto& name : context_.settings().networkAdapters)
        status.adapters[name] = AdapterStatus{AdapterState::Ready, "ready"};
    return status;
}

// Only the call that finds the network stopped schedules a start; calls during Starting just join
// startWaiters_ and share its result. Once started, each call gets a freshly built status. After a
// failure the state is Stopped again, so a later call makes a new attempt.
void SecondAdNetwork::initialise(std::function<void(std::optional<NetworkStartStatus>)> done) {
    if (state_ == State::Started) {
        context_.post("ad network start", [this, done = std::move(done)] {
            notify("ad network start", done, std::optional<NetworkStartStatus>(readyStatus()));
        });
        return;
    }
    startWaiters_.push_back(std::move(done));
    if (state_ == State::Starting) return;
    state_ = State::Starting;
    context_.post("ad network start", [this] { finishStart(); }, context_.timing().initSeconds);
}

void SecondAdNetwork::finishStart() {
    std::optional<NetworkStartStatus> status;
    // The flag is read when the start ends, not when it was asked for, so setStartSucceeds still
    // counts during the wait.
    if (startSucceeds_) {
        state_ = State::Started;
        status = readyStatus();
        engine::Log::info("ad network: started");
    } else {
        state_ = State::Stopped;
        engine::Log::error("ad network: start failed: the network could not be reached");
    }
    // The state is already final and the list is emptied before anyone is told. A waiter may
    // therefore call initialise again, as a retry after failure does, without growing the vector
    // being walked.
    auto waiters = std::move(startWaiters_);
    startWaiters_.clear();
    for (const auto& done : waiters) notify("ad network start", done, status);
}

// Prices are in millionths of the network's currency: 2500000 would mean 2.5 units for one
// impression.
void SecondAdNetwork::loadStatic(const std::string& unitId, FullScreenLoadCallback done) {
    load("ad network static", FullScreenFormat::Static, context_.settings().revenue.networkStaticMicros, unitId,
         std::move(done));
}
void SecondAdNetwork::loadInterstitial(const std::string& unitId, FullScreenLoadCallback done) {
    load("ad network interstitial", FullScreenFormat::Interstitial,
         context_.settings().revenue.networkInterstitialMicros, unitId, std::move(done));
}
void SecondAdNetwork::loadRewarded(const std::string& unitId, FullScreenLoadCallback done) {
    load("ad network rewarded", FullScreenFormat::Rewarded, context_.settings().revenue.networkRewardedMicros, unitId,
         std::move(done));
}
void SecondAdNetwork::loadAppOpen(const std::string& unitId, FullScreenLoadCallback done) {
    load("ad network app-open", FullScreenFormat::AppOpen, context_.settings().revenue.networkAppOpenMicros, unitId,
         std::move(done));
}

void SecondAdNetwork::load(const char* what, FullScreenFormat format, std::int64_t micros, const std::string& unitId,
                           FullScreenLoadCallback done) {
    const SdkSettings& s = context_.settings();
    FullScreenAdConfig config;
    config.what = what;
    config.unitId = unitId;
    config.format = format;
    // Outcome, readiness and pausing are passed as functions, so the ad sees the values in force
    // when it asks, not those at load time. They capture this network, which must outlive any ad
    // that may still call them.
    config.outcome = [this, kind = kindOf(format)] { return script_.outcome(kind); };
    config.networkReady = [this] { return isInitialised(); };
    // A covering ad sends the application to the background; with the option on, the game's
    // clock stands still until the ad has gone.
    config.pausesGame = [this] { return pauseWhileBackground_; };
    config.paid = AdValue{micros, s.revenue.networkCurrency, AdValuePrecision::Precise};
    config.reward = AdReward{"reward", 1};
    config.response = AdResponseInfo{s.networkAdapterClassName, s.networkSourceInstanceName};
    auto ad = FullScreenAd::create(context_, std::move(config));

    // Until the game takes the ad, only the load's own answer is listened to. The load's queued
    // step holds the ad meanwhile; these handlers hold it weakly so that they never keep it alive.
    std::weak_ptr<FullScreenAd> weak = ad;
    FullScreenAdEvents loading;
    loading.loaded = [weak, done] {
        if (auto a = weak.lock()) notify("ad network load", done, a, std::optional<AdFailure>());
    };
    // Exactly one of the two arguments is filled: a failure comes with a null ad, a success with
    // an empty failure.
    loading.loadFailed = [done](const AdFailure& failure) {
        notify("ad network load", done, std::shared_ptr<FullScreenAd>(), std::optional<AdFailure>(failure));
    };
    // Handlers go on before the load begins, so its answer cannot be missed.
    ad->setEvents(std::move(loading));
    ad->load();
}

std::shared_ptr<BannerAd> SecondAdNetwork::createBanner(const std::string& unitId, BannerSize size,
                                                        BannerPosition position) {
    const SdkSettings& s = context_.settings();
    BannerAdConfig config;
    config.what = "ad network banner";
    config.unitId = unitId;
    config.size = size;
    config.position = position;
    config.displayOnLoad = true;
    // Banners look up the script when asked as well, so a changed outcome also reaches views
    // created earlier.
    config.outcome = [this] { return script_.outcome(AdKind::Banner); };
    config.networkReady = [this] { return isInitialised(); };
    config.paid = AdValue{s.revenue.networkBannerMicros, s.revenue.networkCurrency, AdValuePrecision::Precise};
    return BannerAd::create(context_, std::move(config));
}

int SecondAdNetwork::addAppStateListener(std::function<void(AppState)> listener) {
    // Ids count up from 1 and are not reused after a removal, so a stale id cannot remove someone
    // else's listener.
    const int id = nextListenerId_++;
    appStateListeners_[id] = std::move(listener);
    return id;
}

void SecondAdNetwork::removeAppStateListener(int id) { appStateListeners_.erase(id); }

// Listeners are called in the order they were added, since the map sorts by rising id. One removed
// during the walk is still called this time; one added during it waits for the next change.
void SecondAdNetwork::applicationStateChanged(AppState state) {
    // A listener may remove itself or others while we walk; walk a copy.
    const auto listeners = appStateListeners_;
    for (const auto& [id, listener] : listeners) notify("ad network app state", listener, state);
}

} // namespace sdk
