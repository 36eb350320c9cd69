/*
 * Simulates the life of one full-screen ad as a state machine driven by queued steps. load goes
 * from Idle through Loading to Loaded; show goes to Showing and queues open, which reports the
 * impression and schedules the reward and close; close makes the ad Spent. The scripted outcome
 * picks the branch at load and again at show, while the quirks shift or repeat the later
 * callbacks. Steps and failures are queued through later, whose ticket check lets destroy cancel
 * them.
 */
#include "platform/sdk/FullScreenAd.hpp"

#include <utility>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

std::shared_ptr<FullScreenAd> FullScreenAd::create(SdkContext& context, FullScreenAdConfig config) {
    return std::make_shared<FullScreenAd>(context, std::move(config));
}

FullScreenAd::FullScreenAd(SdkContext& context, FullScreenAdConfig config)
    : context_(context), config_(std::move(config)), id_(context.nextAdId()) {}

// The captured pointer keeps the ad alive until the step has run, even if the game lets go of it.
// shared_from_this needs an ad owned by a shared_ptr, which create provides. A step queued with
// ticket 0 is skipped once destroy has raised ticket_ to 1.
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
    // A loaded ad reports loaded again without asking the network script, so this call cannot
    // fail.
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
    // state_ stays Loading, so further loads are ignored and show answers NotReady.
    if (outcome == AdOutcome::Silent) {
        engine::Log::debug(config_.what + ": the network does not answer this load");
        return;
    }
    later("load", context_.timing().loadSeconds, [outcome](FullScreenAd& ad) {
        if (outcome == AdOutcome::NoFill) {
            // Back to Idle, so the same ad can try to load again after a no-fill.
            ad.state_ = State::Idle;
            const AdFailure failure{AdFailureReason::NoFill, "the network had no ad"};
            engine::Log::info(ad.config_.what + ": load failed (no fill)");
            notify(ad.config_.what + " load failed", ad.events_.loadFailed, failure);
            return;
        }
        // Set before the handler runs, so the game can call show from inside its loaded handler.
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

// Leaves state_ alone: a second show during Showing reports a failure without disturbing the ad on
// screen.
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
    // A failed presentation uses the ad up, so another show answers AlreadyUsed and not NotReady.
    if (outcome == AdOutcome::ShowFailure) {
        state_ = State::Spent;
        return failShow(AdFailureReason::Internal, "the ad could not be presented");
    }
    // Set before the queued open, so a second show in the gap already gets AlreadyShowing.
    state_ = State::Showing;
    // No close is queued on this path, so only destroy takes the ad off the screen.
    if (outcome == AdOutcome::Silent) {
        // A hung ad: it holds the screen and never says a word again.
        engine::Log::debug(config_.what + ": on screen; the network does not answer this show");
        takeScreen();
        return;
    }
    later("open", 0, [outcome, onEarned = std::move(onEarned)](FullScreenAd& ad) mutable {
        ad.open(outcome, std::move(onEarned));
    });
}

void FullScreenAd::open(AdOutcome outcome, std::function<void(const AdReward&)> onEarned) {
    engine::Log::debug(config_.what + ": on screen");
    // The screen is taken first, so the game is already covered, and its clock held if configured,
    // when the opened handler runs.
    takeScreen();
    notify(config_.what + " opened", events_.opened);
    notify(config_.what + " impression", events_.impression);
    notify(config_.what + " revenue", config_.reportImpression, *this);
    if (config_.paid) notify(config_.what + " paid", events_.paid, *config_.paid);
    const SdkTimings& t = context_.timing();
    const Quirks<AdQuirk>& quirks = context_.adQuirks();
    const bool watched = outcome != AdOutcome::CloseWithoutReward;
    const bool late = quirks.has(AdQuirk::LateCallbacks);
    // A watched rewarded ad pays at one of three points: on screen, after closing, or with the
    // late answers. With RewardAfterClose alone, paysOnScreen is false and rewardOwed true, so
    // close pays. With CloseWithoutReward, pays is false and no reward is sent.
    const bool pays = rewarded() && watched;
    const bool paysOnScreen = pays && !late && !quirks.has(AdQuirk::RewardAfterClose);
    // This delay and the close delay both count from open, so the reward comes first only while
    // rewardAfterSeconds is shorter than fullScreenSeconds.
    if (paysOnScreen)
        later("reward", t.rewardAfterSeconds, [onEarned](FullScreenAd& ad) { ad.sendReward(onEarned); });
    const bool rewardOwed = pays && !paysOnScreen;
    later("close", watched ? t.fullScreenSeconds : t.skipAfterSeconds,
          [late, rewardOwed, onEarned = std::move(onEarned)](FullScreenAd& ad) { ad.close(late, rewardOwed, onEarned); });
}

// The ad always leaves the screen on time; what the network says about it may come later.
void FullScreenAd::close(bool late, bool rewardOwed, const std::function<void(const AdReward&)>& onEarned) {
    state_ = State::Spent;
    engine::Log::debug(config_.what + ": closed");
    leaveScreen();
    // Late answers give the reward before closed, while RewardAfterClose alone gives closed first.
    // With both quirks set, this branch decides the order.
    if (late) {
        later("late answers", context_.timing().lateCallbackSeconds, [rewardOwed, onEarned](FullScreenAd& ad) {
            if (rewardOwed) ad.sendReward(onEarned);
            ad.sendClosed();
        });
        return;
    }
    sendClosed();
    if (rewardOwed)
        later("reward after close", context_.timing().rewardAfterCloseSeconds,
              [onEarned](FullScreenAd& ad) { ad.sendReward(onEarned); });
}

void FullScreenAd::sendReward(const std::function<void(const AdReward&)>& onEarned) {
    notify(config_.what + " reward", events_.rewarded, config_.reward);
    notify(config_.what + " reward", onEarned, config_.reward);
    // The repeat notifies both handlers directly; calling sendReward again would queue another
    // repeat each time.
    if (context_.adQuirks().has(AdQuirk::DuplicateCallbacks))
        later("reward again", 0, [onEarned](FullScreenAd& ad) {
            notify(ad.config_.what + " reward", ad.events_.rewarded, ad.config_.reward);
            notify(ad.config_.what + " reward", onEarned, ad.config_.reward);
        });
}

void FullScreenAd::sendClosed() {
    notify(config_.what + " closed", events_.closed);
    if (context_.adQuirks().has(AdQuirk::DuplicateCallbacks))
        later("closed again", 0, [](FullScreenAd& ad) { notify(ad.config_.what + " closed", ad.events_.closed); });
}

// onScreen_ pairs each taking with one leaving, so repeated calls do not stack clock holds.
// clockHold_ stays 0 when the ad does not pause the game.
void FullScreenAd::takeScreen() {
    if (onScreen_) return;
    onScreen_ = true;
    if (config_.pausesGame && config_.pausesGame()) clockHold_ = context_.engine().clock().holdStill();
    context_.setCovered(true);
}

void FullScreenAd::leaveScreen() {
    if (!onScreen_) return;
    onScreen_ = false;
    context_.engine().clock().letGo(std::exchange(clockHold_, 0));
    context_.setCovered(false);
}

// Gives back the screen and clock before raising the ticket, because the queued close that would
// have done so is now skipped. Afterwards load and show take their AlreadyUsed branches.
void FullScreenAd::destroy() {
    leaveScreen();
    state_ = State::Destroyed;
    ++ticket_;
    events_ = {};
}

} // namespace sdk
