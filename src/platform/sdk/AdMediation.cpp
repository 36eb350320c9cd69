/*
 * Runs ad mediation with outcomes scripted in the settings: it starts, keeps a rewarded ad loaded
 * when that format is wanted, and builds interstitials and banners for callers. A start request
 * passes through Starting to Started or back to Stopped, and its result is posted to the context.
 * The next rewarded ad sits in rewarded_; showing moves it to shown_ until it has answered, while
 * a replacement is queued. Impressions of the three formats reach one listener.
 */
#include "platform/sdk/AdMediation.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

AdMediation::AdMediation(SdkContext& context)
    : context_(context),
      script_(context.settings().script.ads, context.settings().script.adsByKind),
      startSucceeds_(context.settings().script.mediationStarts) {}

AdMediation::~AdMediation() {
    // The handlers of these ads capture this object, so both the waiting ad and those already
    // shown are destroyed with it.
    if (rewarded_) rewarded_->destroy();
    for (const auto& ad : shown_) ad->destroy();
}

void AdMediation::setPrivacyValue(const std::string& key, const std::string& value) {
    if (key.empty()) {
        engine::Log::warning("mediation: privacy value without a key ignored");
        return;
    }
    privacy_[key] = value;
    // The map keeps the latest value per key, while the history keeps each accepted call in order,
    // repeats included.
    privacyHistory_.emplace_back(key, value);
}

std::optional<std::string> AdMediation::privacyValue(const std::string& key) const {
    const auto it = privacy_.find(key);
    if (it == privacy_.end()) return std::nullopt;
    return it->second;
}

void AdMediation::validateIntegration() const {
    // A start still in progress is logged as "not started", because only Started counts.
    engine::Log::info(std::string("mediation: integration check: ") +
                      (state_ == State::Started ? "started" : "not started") + ", " +
                      std::to_string(privacy_.size()) + " privacy values, consent " +
                      (consentGiven_ ? (*consentGiven_ ? "given" : "refused") : "not set"));
}

bool AdMediation::wants(AdFormat format) const {
    return std::find(formats_.begin(), formats_.end(), format) != formats_.end();
}

void AdMediation::initialise(const std::string& appKey, const std::vector<AdFormat>& formats) {
    // Read before the formats are merged; afterwards a newly added rewarded format could not be
    // told from one already present, whose ad must not be replaced.
    const bool rewardedBefore = wants(AdFormat::Rewarded);
    for (const AdFormat f : formats)
        if (!wants(f)) formats_.push_back(f);
    if (state_ != State::Stopped) {
        engine::Log::debug("mediation: start asked again; formats added");
        // While still Starting nothing is loaded here, because the posted start looks at the
        // merged formats when it finishes.
        if (state_ == State::Started && !rewardedBefore && wants(AdFormat::Rewarded)) loadRewarded();
        return;
    }
    if (appKey.empty()) {
        engine::Log::error("mediation: start: no app key");
        // The failure is posted rather than reported from inside this call, and the state stays
        // Stopped, so a call with a key can follow.
        context_.post("mediation start failed", [this] {
            notify("mediation start failed", startListener_.failed, std::string("no app key"));
        });
        return;
    }
    appKey_ = appKey;
    state_ = State::Starting;
    context_.post("mediation start", [this] {
        if (!startSucceeds_) {
            // Returning to Stopped lets a later call try again; the formats gathered so far are
            // kept.
            state_ = State::Stopped;
            engine::Log::error("mediation: start failed: the network refused the app key");
            notify("mediation start failed", startListener_.failed, std::string("the network refused the app key"));
            return;
        }
        state_ = State::Started;
        engine::Log::info("mediation: started");
        notify("mediation started", startListener_.completed);
        if (wants(AdFormat::Rewarded)) loadRewarded();
    }, context_.timing().initSeconds);
}

// Shares the settings common to full-screen ads. The lambdas read the script, the start state and
// the pause flag when the ad asks, so a change after creation still counts. They capture this
// object, which must be alive whenever they are called.
FullScreenAdConfig AdMediation::fullScreenConfig(const char* what, FullScreenFormat format, AdKind kind) {
    FullScreenAdConfig config;
    config.what = what;
    config.format = format;
    config.outcome = [this, kind] { return script_.outcome(kind); };
    config.networkReady = [this] { return isInitialised(); };
    config.pausesGame = [this] { return pauseGameDuringAds_; };
    return config;
}

void AdMediation::loadRewarded() {
    // Cleared first, so that a failure of this new load can queue another attempt.
    rewardedReloadQueued_ = false;
    if (rewarded_) rewarded_->destroy();
    FullScreenAdConfig config = fullScreenConfig("mediation rewarded", FullScreenFormat::Rewarded, AdKind::Rewarded);
    config.unitId = appKey_;  // rewarded ads come with the app, not with a unit of their own
    config.reportImpression = [this](const FullScreenAd&) {
        reportImpression("REWARDED", context_.settings().revenue.mediationRewardedUsd);
    };
    config.reward = AdReward{"reward", 1};
    rewarded_ = FullScreenAd::create(context_, std::move(config));
    // Taken before the handlers are built, since they need the id to name the ad in events and to
    // find it in shown_.
    const AdId id = rewarded_->id();

    // The handlers hold the ad by id only: an ad never keeps itself alive through them.
    FullScreenAdEvents events;
    events.loaded = [this] { notify("mediation rewarded available", rewardedEvents_.availabilityChanged, true); };
    events.loadFailed = [this](const AdFailure& failure) {
        notify("mediation rewarded available", rewardedEvents_.availabilityChanged, false);
        notify("mediation rewarded load failed", rewardedEvents_.loadFailed, failure);
        // Each failed load queues another after the reload delay, so loading goes on until an ad
        // arrives.
        reloadRewardedLater();
    };
    events.opened = [this, id] {
        notify("mediation rewarded opened", rewardedEvents_.opened, id);
        // showRewarded has already moved the opened ad out of rewarded_, so readiness is asked
        // anew and false is reported only if no ad is ready.
        if (!isRewardedReady()) notify("mediation rewarded available", rewardedEvents_.availabilityChanged, false);
    };
    events.rewarded = [this, id](const AdReward& reward) {
        notify("mediation rewarded reward", rewardedEvents_.rewarded, id, reward);
    };
    events.showFailed = [this, id](const AdFailure& failure) {
        forgetShown(id);
        notify("mediation rewarded show failed", rewardedEvents_.showFailed, id, failure);
    };
    events.closed = [this, id] {
        forgetShown(id);
        notify("mediation rewarded closed", rewardedEvents_.closed, id);
    };
    rewarded_->setEvents(std::move(events));
    rewarded_->load();
}

void AdMediation::forgetShown(AdId id) {
    // An ad still on screen stays in the list even if its id matches, so takeDownRewarded can
    // still find it.
    std::erase_if(shown_, [id](const auto& ad) { return ad->id() == id && !ad->isOnScreen(); });
}

void AdMediation::reloadRewardedLater() {
    // A show and a failed load can both ask for a reload; the flag merges them into one posted
    // load until loadRewarded clears it.
    if (rewardedReloadQueued_) return;
    rewardedReloadQueued_ = true;
    context_.post("mediation rewarded reload", [this] { loadRewarded(); }, context_.timing().reloadSeconds);
}

// Returns the id that later events carry, or 0 when no ad is ready; the failure is then also
// posted with id 0.
AdId AdMediation::showRewarded() {
    if (!isRewardedReady()) {
        engine::Log::info("mediation: rewarded show failed (not ready)");
        context_.post("mediation rewarded show failed", [this] {
            notify("mediation rewarded show failed", rewardedEvents_.showFailed, AdId{0},
                   AdFailure{AdFailureReason::NotReady, "no rewarded ad is ready"});
        });
        return 0;
    }
    // The shown ad is set aside until it has answered, and the next one starts loading at once.
    std::shared_ptr<FullScreenAd> ad = std::move(rewarded_);
    rewarded_.reset();
    // Listed before show, so a failure reported during the call finds its entry. The local pointer
    // keeps the ad valid for the id below even if that entry is erased.
    shown_.push_back(ad);
    ad->show();
    reloadRewardedLater();
    return ad->id();
}

bool AdMediation::takeDownRewarded(AdId id) {
    const auto it = std::find_if(shown_.begin(), shown_.end(), [id](const auto& ad) { return ad->id() == id; });
    // Only an ad on screen can be taken down; an unknown id or an ad that is not showing gives
    // false and changes nothing.
    if (it == shown_.end() || !(*it)->isOnScreen()) return false;
    (*it)->destroy();
    shown_.erase(it);
    return true;
}

// The caller gets the ad unloaded and holds it; unlike rewarded ads, it is not tracked in shown_
// or reloaded here.
std::shared_ptr<FullScreenAd> AdMediation::createInterstitial(const std::string& unitId) {
    FullScreenAdConfig config = fullScreenConfig("mediation interstitial", FullScreenFormat::Interstitial, AdKind::Interstitial);
    config.unitId = unitId;
    config.reportImpression = [this](const FullScreenAd&) {
        reportImpression("INTER", context_.settings().revenue.mediationInterstitialUsd);
    };
    return FullScreenAd::create(context_, std::move(config));
}

std::shared_ptr<BannerAd> AdMediation::createBanner(const MediationBannerRequest& request) {
    BannerAdConfig config;
    config.what = "mediation banner";
    config.unitId = request.unitId;
    config.size = request.size;
    config.position = request.position;
    config.displayOnLoad = request.displayOnLoad;
    config.respectSafeArea = request.respectSafeArea;
    config.outcome = [this] { return script_.outcome(AdKind::Banner); };
    // A banner may be created before the start has finished, as readiness is looked up when asked.
    config.networkReady = [this] { return isInitialised(); };
    config.reportImpression = [this](const BannerAd&) {
        reportImpression("BANNER", context_.settings().revenue.mediationBannerUsd);
    };
    return BannerAd::create(context_, std::move(config));
}

// Takes the format label and revenue from the calling ad's lambda and adds the network and
// instance names from the settings.
void AdMediation::reportImpression(const char* format, double revenueUsd) const {
    const SdkSettings& s = context_.settings();
    notify("mediation impression data", impressionListener_,
           ImpressionData{s.mediationServingNetwork, format, s.mediationInstanceName, revenueUsd});
}

} // namespace sdk
