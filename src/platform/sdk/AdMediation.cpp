#include "platform/sdk/AdMediation.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

AdMediation::AdMediation(SdkContext& context)
    : context_(context),
      outcome_(context.settings().script.ads),
      startSucceeds_(context.settings().script.mediationStarts) {}

AdMediation::~AdMediation() {
    if (rewarded_) rewarded_->destroy();
}

void AdMediation::setPrivacyValue(const std::string& key, const std::string& value) {
    if (key.empty()) {
        engine::Log::warning("mediation: privacy value without a key ignored");
        return;
    }
    privacy_[key] = value;
    privacyHistory_.emplace_back(key, value);
}

std::optional<std::string> AdMediation::privacyValue(const std::string& key) const {
    const auto it = privacy_.find(key);
    if (it == privacy_.end()) return std::nullopt;
    return it->second;
}

void AdMediation::validateIntegration() const {
    engine::Log::info(std::string("mediation: integration check: ") +
                      (state_ == State::Started ? "started" : "not started") + ", " +
                      std::to_string(privacy_.size()) + " privacy values, consent " +
                      (consentGiven_ ? (*consentGiven_ ? "given" : "refused") : "not set"));
}

bool AdMediation::wants(AdFormat format) const {
    return std::find(formats_.begin(), formats_.end(), format) != formats_.end();
}

void AdMediation::initialise(const std::string& appKey, const std::vector<AdFormat>& formats) {
    const bool rewardedBefore = wants(AdFormat::Rewarded);
    for (const AdFormat f : formats)
        if (!wants(f)) formats_.push_back(f);
    if (state_ != State::Stopped) {
        engine::Log::debug("mediation: start asked again; formats added");
        if (state_ == State::Started && !rewardedBefore && wants(AdFormat::Rewarded)) loadRewarded();
        return;
    }
    if (appKey.empty()) {
        engine::Log::error("mediation: start: no app key");
        context_.post("mediation start failed", [this] {
            notify("mediation start failed", startListener_.failed, std::string("no app key"));
        });
        return;
    }
    appKey_ = appKey;
    state_ = State::Starting;
    context_.post("mediation start", [this] {
        if (!startSucceeds_) {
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

void AdMediation::loadRewarded() {
    rewardedReloadQueued_ = false;
    if (rewarded_) rewarded_->destroy();
    FullScreenAdConfig config;
    config.what = "mediation rewarded";
    config.unitId = appKey_;  // rewarded ads come with the app, not with a unit of their own
    config.format = FullScreenFormat::Rewarded;
    config.outcome = [this] { return outcome_; };
    config.networkReady = [this] { return isInitialised(); };
    config.reportImpression = [this](const FullScreenAd&) {
        reportImpression("REWARDED", context_.settings().revenue.mediationRewardedUsd);
    };
    config.reward = AdReward{"reward", 1};
    rewarded_ = FullScreenAd::create(context_, std::move(config));

    FullScreenAdEvents events;
    events.loaded = [this] { notify("mediation rewarded available", rewardedEvents_.availabilityChanged, true); };
    events.loadFailed = [this](const AdFailure&) {
        notify("mediation rewarded available", rewardedEvents_.availabilityChanged, false);
        reloadRewardedLater();
    };
    events.opened = [this] {
        notify("mediation rewarded opened", rewardedEvents_.opened);
        notify("mediation rewarded available", rewardedEvents_.availabilityChanged, false);
    };
    events.rewarded = [this](const AdReward& reward) {
        notify("mediation rewarded reward", rewardedEvents_.rewarded, reward);
    };
    events.showFailed = [this](const AdFailure& failure) {
        notify("mediation rewarded show failed", rewardedEvents_.showFailed, failure);
        reloadRewardedLater();
    };
    events.closed = [this] {
        notify("mediation rewarded closed", rewardedEvents_.closed);
        reloadRewardedLater();
    };
    rewarded_->setEvents(std::move(events));
    rewarded_->load();
}

void AdMediation::reloadRewardedLater() {
    if (rewardedReloadQueued_) return;
    rewardedReloadQueued_ = true;
    context_.post("mediation rewarded reload", [this] { loadRewarded(); }, context_.timing().reloadSeconds);
}

void AdMediation::showRewarded() {
    if (!isRewardedReady()) {
        engine::Log::info("mediation: rewarded show failed (not ready)");
        context_.post("mediation rewarded show failed", [this] {
            notify("mediation rewarded show failed", rewardedEvents_.showFailed,
                   AdFailure{AdFailureReason::NotReady, "no rewarded ad is ready"});
        });
        return;
    }
    rewarded_->show();
}

std::shared_ptr<FullScreenAd> AdMediation::createInterstitial(const std::string& unitId) {
    FullScreenAdConfig config;
    config.what = "mediation interstitial";
    config.unitId = unitId;
    config.format = FullScreenFormat::Interstitial;
    config.outcome = [this] { return outcome_; };
    config.networkReady = [this] { return isInitialised(); };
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
    config.outcome = [this] { return outcome_; };
    config.networkReady = [this] { return isInitialised(); };
    config.reportImpression = [this](const BannerAd&) {
        reportImpression("BANNER", context_.settings().revenue.mediationBannerUsd);
    };
    return BannerAd::create(context_, std::move(config));
}

void AdMediation::reportImpression(const char* format, double revenueUsd) const {
    const SdkSettings& s = context_.settings();
    notify("mediation impression data", impressionListener_,
           ImpressionData{s.mediationServingNetwork, format, s.mediationInstanceName, revenueUsd});
}

} // namespace sdk
