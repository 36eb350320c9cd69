#pragma once
// The ad mediation network: banners, interstitials and rewarded ads with impression revenue in US
// dollars, and the privacy values the game sets before it starts. Rewarded ads load by themselves
// from the start on, and the next one as soon as one is shown; the game only asks whether one is
// ready. Every rewarded callback names the ad it is about, since a late answer may belong to an
// ad that is long gone. With the game's pause switch on, its full-screen ads hold the game's clock
// still while they are on screen, without touching the game's own time scale.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/AdScript.hpp"
#include "platform/sdk/AdTypes.hpp"
#include "platform/sdk/BannerAd.hpp"
#include "platform/sdk/FullScreenAd.hpp"
#include "platform/sdk/Outcomes.hpp"

namespace sdk {

class SdkContext;

struct MediationStartListener {
    std::function<void()> completed;
    std::function<void(const std::string& error)> failed;
};

struct MediationRewardedEvents {
    std::function<void(AdId)> opened;
    std::function<void(AdId)> closed;
    std::function<void(bool available)> availabilityChanged;
    std::function<void(const AdFailure&)> loadFailed;  // the network retries by itself
    std::function<void(AdId, const AdFailure&)> showFailed;
    std::function<void(AdId, const AdReward&)> rewarded;  // before closed, when the ad was watched
};

struct MediationBannerRequest {
    std::string unitId;
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::Bottom;
    bool displayOnLoad = false;
    bool respectSafeArea = false;
};

class AdMediation {
public:
    explicit AdMediation(SdkContext& context);
    ~AdMediation();
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    // Every kind answers so from now on.
    void setOutcome(AdOutcome outcome) { script_.setAll(outcome); }
    void setOutcome(AdKind kind, AdOutcome outcome) { script_.set(kind, outcome); }
    AdOutcome outcome() const { return script_.all(); }
    AdOutcome outcome(AdKind kind) const { return script_.outcome(kind); }
    // Whether the network starts at all: a refusal answers the start listener's failed.
    void setStartSucceeds(bool succeeds) { startSucceeds_ = succeeds; }

    // --- Privacy, before the start ---
    void setPrivacyValue(const std::string& key, const std::string& value);
    std::optional<std::string> privacyValue(const std::string& key) const;
    // Every value set, in order, repeats included.
    const std::vector<std::pair<std::string, std::string>>& privacyHistory() const { return privacyHistory_; }
    void setConsentGiven(bool given) { consentGiven_ = given; }
    std::optional<bool> consentGiven() const { return consentGiven_; }
    void setPauseGameDuringAds(bool pause) { pauseGameDuringAds_ = pause; }
    bool pausesGameDuringAds() const { return pauseGameDuringAds_; }
    // Writes a report of the integration to the log (never the app key).
    void validateIntegration() const;

    // --- Start ---
    void setStartListener(MediationStartListener listener) { startListener_ = std::move(listener); }
    // Asynchronous; a second call while starting or started only adds its formats.
    void initialise(const std::string& appKey, const std::vector<AdFormat>& formats);
    bool isInitialised() const { return state_ == State::Started; }
    void setApplicationPaused(bool paused) { applicationPaused_ = paused; }
    bool isApplicationPaused() const { return applicationPaused_; }

    // --- Rewarded ---
    void setRewardedEvents(MediationRewardedEvents events) { rewardedEvents_ = std::move(events); }
    bool isRewardedReady() const { return rewarded_ && rewarded_->isReady(); }
    // The id of the ad it shows, which every later callback of that ad names; when none is ready,
    // 0, and showFailed follows on a later frame.
    AdId showRewarded();
    // A shown rewarded ad that has stopped answering is taken off the screen, as the system takes
    // down a window that hangs; it says nothing more. False when no such ad of ours is on screen.
    bool takeDownRewarded(AdId id);

    // --- Interstitial and banner objects: the game attaches its handlers and loads ---
    std::shared_ptr<FullScreenAd> createInterstitial(const std::string& unitId);
    std::shared_ptr<BannerAd> createBanner(const MediationBannerRequest& request);

    void setImpressionListener(std::function<void(const ImpressionData&)> listener) {
        impressionListener_ = std::move(listener);
    }

private:
    enum class State { Stopped, Starting, Started };

    void loadRewarded();
    void reloadRewardedLater();
    // A shown ad that has left the screen and answered is let go.
    void forgetShown(AdId id);
    FullScreenAdConfig fullScreenConfig(const char* what, FullScreenFormat format, AdKind kind);
    void reportImpression(const char* format, double revenueUsd) const;
    bool wants(AdFormat format) const;

    SdkContext& context_;
    AdScript script_;
    bool startSucceeds_;
    State state_ = State::Stopped;
    std::string appKey_;
    std::vector<AdFormat> formats_;
    std::map<std::string, std::string> privacy_;
    std::vector<std::pair<std::string, std::string>> privacyHistory_;
    std::optional<bool> consentGiven_;
    bool pauseGameDuringAds_ = false;
    bool applicationPaused_ = false;
    MediationStartListener startListener_;
    MediationRewardedEvents rewardedEvents_;
    std::shared_ptr<FullScreenAd> rewarded_;              // the next rewarded ad: loading or ready
    std::vector<std::shared_ptr<FullScreenAd>> shown_;    // rewarded ads shown and not yet closed
    bool rewardedReloadQueued_ = false;
    std::function<void(const ImpressionData&)> impressionListener_;
};

} // namespace sdk
