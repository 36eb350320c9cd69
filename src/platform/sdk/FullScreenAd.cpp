#include "platform/sdk/FullScreenAd.hpp"

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

std::shared_ptr<FullScreenAd> FullScreenAd::create(SdkContext& context, FullScreenAdConfig config) {
    return std::make_shared<FullScreenAd>(context, std::move(config));
}

FullScreenAd::FullScreenAd(SdkContext& context, FullScreenAdConfig config) : context_(context), config_(std::move(config)) {}

void FullScreenAd::later(const char* step, double delay, std::function<void(FullScreenAd&)> run) {
    auto self = shared_from_this();
    const unsigned ticket = ticket_;
    context_.post(config_.what + " " + step, [self, ticket, run = std::move(run)] {
        if (self->ticket_ == ticket) run(*self);
    }, delay);
}

void FullScreenAd::load() {
    switch (state_) {
    case State::Loading:
        engine::Log::debug(config_.what + ": load asked while one is running");
        return;
    case State::Showing:
    case State::Spent:
    case State::Destroyed:
        failLoad(AdFailureReason::AlreadyUsed, "this ad has been shown or destroyed; make a new one");
        return;
    case State::Loaded:
        later("loaded", 0, [](FullScreenAd& ad) { notify(ad.config_.what + " loaded", ad.events_.loaded); });
        return;
    case State::Idle: break;
    }
    if (config_.unitId.empty()) return failLoad(AdFailureReason::InvalidRequest, "no unit id");
    if (config_.networkReady && !config_.networkReady())
        return failLoad(AdFailureReason::NotInitialised, "the network has not started");
    state_ = State::Loading;
    const AdOutcome outcome = config_.outcome ? config_.outcome() : AdOutcome::Fill;
    if (outcome == AdOutcome::Silent) {
        engine::Log::debug(config_.what + ": the network does not answer this load");
        return;
    }
    later("load", context_.timing().loadSeconds, [outcome](FullScreenAd& ad) {
        if (outcome == AdOutcome::NoFill) {
            ad.state_ = State::Idle;
            const AdFailure failure{AdFailureReason::NoFill, "the network had no ad"};
            engine::Log::info(ad.config_.what + ": load failed (no fill)");
            notify(ad.config_.what + " load failed", ad.events_.loadFailed, failure);
            return;
        }
        ad.state_ = State::Loaded;
        notify(ad.config_.what + " loaded", ad.events_.loaded);
    });
}

void FullScreenAd::failLoad(AdFailureReason reason, const std::string& message) {
    engine::Log::info(config_.what + ": load failed (" + std::string(reasonName(reason)) + "): " + message);
    later("load failed", 0, [failure = AdFailure{reason, message}](FullScreenAd& ad) {
        notify(ad.config_.what + " load failed", ad.events_.loadFailed, failure);
    });
}

void FullScreenAd::failShow(AdFailureReason reason, const std::string& message, double delay) {
    engine::Log::info(config_.what + ": show failed (" + std::string(reasonName(reason)) + "): " + message);
    later("show failed", delay, [failure = AdFailure{reason, message}](FullScreenAd& ad) {
        notify(ad.config_.what + " show failed", ad.events_.showFailed, failure);
    });
}

void FullScreenAd::show(std::function<void(const AdReward&)> onEarned) {
    switch (state_) {
    case State::Loaded: break;
    case State::Showing: return failShow(AdFailureReason::AlreadyShowing, "the ad is on screen");
    case State::Spent:
    case State::Destroyed: return failShow(AdFailureReason::AlreadyUsed, "the ad has been shown already");
    case State::Idle:
    case State::Loading: return failShow(AdFailureReason::NotReady, "the ad has not loaded");
    }
    const AdOutcome outcome = config_.outcome ? config_.outcome() : AdOutcome::Fill;
    if (outcome == AdOutcome::ShowFailure) {
        state_ = State::Spent;
        return failShow(AdFailureReason::Internal, "the ad could not be presented");
    }
    state_ = State::Showing;
    if (outcome == AdOutcome::Silent) {
        engine::Log::debug(config_.what + ": the network does not answer this show");
        return;
    }
    later("open", 0, [outcome, onEarned = std::move(onEarned)](FullScreenAd& ad) mutable {
        ad.open(outcome, std::move(onEarned));
    });
}

void FullScreenAd::open(AdOutcome outcome, std::function<void(const AdReward&)> onEarned) {
    engine::Log::debug(config_.what + ": on screen");
    covered_ = true;
    context_.setCovered(true);
    notify(config_.what + " opened", events_.opened);
    notify(config_.what + " impression", events_.impression);
    notify(config_.what + " revenue", config_.reportImpression, *this);
    if (config_.paid) notify(config_.what + " paid", events_.paid, *config_.paid);
    const SdkTimings& t = context_.timing();
    const bool watched = outcome != AdOutcome::CloseWithoutReward;
    if (rewarded() && watched) {
        later("reward", t.rewardAfterSeconds, [onEarned = std::move(onEarned)](FullScreenAd& ad) {
            notify(ad.config_.what + " reward", ad.events_.rewarded, ad.config_.reward);
            notify(ad.config_.what + " reward", onEarned, ad.config_.reward);
        });
    }
    later("close", watched ? t.fullScreenSeconds : t.skipAfterSeconds, [](FullScreenAd& ad) { ad.close(); });
}

void FullScreenAd::close() {
    state_ = State::Spent;
    engine::Log::debug(config_.what + ": closed");
    covered_ = false;
    context_.setCovered(false);
    notify(config_.what + " closed", events_.closed);
}

void FullScreenAd::destroy() {
    if (covered_) context_.setCovered(false);
    covered_ = false;
    state_ = State::Destroyed;
    ++ticket_;
    events_ = {};
}

} // namespace sdk
