#pragma once
// AdController: the one door through which every screen asks for an ad. It drives the mediation
// network (banner, interstitial, rewarded, impression revenue, privacy values), hands the second
// network's kinds to that network's controller when there is one, decides whether an ad may show
// at all, runs the rewarded road with its fall-backs and announces how each rewarded request
// ended through its static events. It lives on the managers' scene and survives scene loads.
//
// Each rewarded request carries a ticket, and each of its three answers names it, so an answer
// that comes late for an earlier ad can never settle the request of now. The controller watches
// every full-screen show: one that has not answered within showAnswerTimeoutSeconds (unscaled,
// paused time included) ends as a close would, and a reward reported up to
// lateRewardGraceSeconds after its ad closed still pays. Answers for an ad that has ended are
// logged and change nothing.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/sdk/AdTypes.hpp"
#include "platform/sdk/RemoteConfig.hpp"

namespace sdk {
class AdMediation;
class BannerAd;
class FullScreenAd;
}

namespace game {

class InappReviewManager;
class AdNetworkRoutes;

class AdController : public engine::ComponentOf<AdController> {
public:
    // The kind of a full-screen request.
    enum class AdType {
        STATIC = 0,
        INTERSTITIAL = 1,
        REWARDED = 2,
        MEDIATION_INTERSTITIAL_REWARDED = 3,
        OPEN_AD = 4,
        SECOND_INTERSTITIAL = 5,
        INTERSTITIAL_ADNETWORK = 6,
        REWARDED_INTERSTITIAL_ADNETWORK = 7,
        STATIC_ADNETWORK = 8,
        REWARD_ADNETWORK = 9,
    };
    // The kind of a banner.
    enum class BannerAdTypes {
        BANNER = 0,
        ADAPTIVE = 1,
        Mrec = 2,
        IDLE_NATIVE = 3,
        BANNER_ADNETWORK = 4,
        MREC_ADNETWORK = 5,
        ADAPTIVE_ADNETWORK = 6,
    };
    enum class BannerPosition { TopCentre = 1, BottomCentre = 2 };

    // "REWARD_ADNETWORK", "MREC_ADNETWORK": the names the revenue keys and log lines use.
    static std::string_view nameOf(AdType type);
    static std::string_view nameOf(BannerAdTypes type);

    // ---------------------------------------------------------------- the published controller
    static inline engine::Handle<AdController> instance{};
    // The same, with an error line when there is none.
    static engine::Handle<AdController> Instance();

    // Entry points for callers that must not care whether the controller exists: without one they
    // log and skip, as every caller of the game does when it finds no controller.
    static void TryShowAd(AdType type);
    static void TryLoadAd(AdType type);
    static void TryShowBannerAd(BannerAdTypes type);
    static void TryHideBannerAd(BannerAdTypes type);
    static void TryDestroyBannerAd(BannerAdTypes type);
    static void TryPromptRateMenu(bool ratePopUp);

    // The player's own answer on the consent form to the mediation network, with "do_not_sell"
    // following it ("false" after a yes, "true" after a no); without an answer nothing is passed
    // on, so a refusal is never overwritten by a later scene.
    static void PassOnConsent(sdk::AdMediation& mediation);

    // ---------------------------------------------------------------- rewarded requests
    // Names one rewarded request; never 0.
    using RewardTicket = std::uint64_t;
    static RewardTicket NewRewardTicket();

    // ---------------------------------------------------------------- static events
    using rewardedVideoWatched = std::function<void(RewardTicket)>;
    using cancelRewardedAd = std::function<void(RewardTicket)>;
    using NoRewardedAd = std::function<void(RewardTicket)>;
    using SoundDelegate = std::function<void(bool)>;
    using RemoteConfigFetched = std::function<void(const sdk::RemoteValues&)>;
    using reviewDialog = std::function<void()>;
    using nativeBannerShow = std::function<void()>;
    using nativeBannerLoadingFailed = std::function<void()>;

    // A rewarded ad (or its substitute) paid out; the ticket is its request's.
    static inline engine::Event<RewardTicket> gaveRewardMethod{"AdController.gaveRewardMethod"};
    // A rewarded ad closed without paying out (once its grace time for a late reward is over).
    static inline engine::Event<RewardTicket> cancelRewardedAdMethod{"AdController.cancelRewardedAdMethod"};
    // A rewarded request found no ad on any road.
    static inline engine::Event<RewardTicket> noRewardedVideoMethod{"AdController.noRewardedVideoMethod"};
    // False before a full-screen ad, true after.
    static inline engine::Event<bool> updateGameSoundMethod{"AdController.updateGameSoundMethod"};
    static inline engine::Event<const sdk::RemoteValues&> onRemoteConfigSuccess{"AdController.onRemoteConfigSuccess"};
    // The mediation network has a rewarded ad ready, or a rewarded load failed (it retries).
    static inline engine::Event<> rewardedAdLoadMethod{"AdController.rewardedAdLoadMethod"};
    static inline engine::Event<> rewardedAdLoadFailedMethod{"AdController.rewardedAdLoadFailedMethod"};
    // Subscribed to by other screens; the controller itself never raises these.
    static inline engine::Event<> reviewDialogMethod{"AdController.reviewDialogMethod"};
    static inline engine::Event<> nativeBannerShowMethod{"AdController.nativeBannerShowMethod"};
    static inline engine::Event<> nativeBannerLoadingFailedMethod{"AdController.nativeBannerLoadingFailedMethod"};
    static inline engine::Event<> bannerLoadingSuccessfulMethod{"AdController.bannerLoadingSuccessfulMethod"};
    static inline engine::Event<> bannerLoadingFailedMethod{"AdController.bannerLoadingFailedMethod"};
    static inline engine::Event<> rewardedAdShowingMethod{"AdController.rewardedAdShowingMethod"};
    static inline engine::Event<> rewardedAdShowingFailedMethod{"AdController.rewardedAdShowingFailedMethod"};

    // ---------------------------------------------------------------- configuration (set in the scene)
    bool callOnlyAdNetwork = false;
    bool isAdaptiveBanner = false;
    bool shouldBannerIgnoreNotchArea = false;
    bool showBannerOnIntialization = false;
    bool canDestoryBanner = true;
    BannerPosition bannerPosition = BannerPosition::BottomCentre;
    bool callAdNetworkIntersititialOnFail = false;
    bool shouldResetIntersititialTimeOnReward = false;
    bool CallMediationIntersititial = false;
    bool CallMediationIntersititialAndAdNetworkIntersititial = false;
    bool CallAdNetworkReward = false;
    bool dontDestroyOnLoad = true;
    // A full-screen show that has not answered by then (unscaled seconds from the show) ends as closed.
    double showAnswerTimeoutSeconds = 60;
    // A reward reported this long (unscaled) after its rewarded ad closed still pays.
    double lateRewardGraceSeconds = 2;

    // ---------------------------------------------------------------- run state (never stored)
    bool isSdkInitialized = false;
    std::shared_ptr<sdk::BannerAd> bannerAd;
    int bannerRetryAttempt = 0;
    bool isBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    std::shared_ptr<sdk::FullScreenAd> interstitialAd;
    int interstitialRetryAttempt = 0;
    bool isInterstitialAdisbeingLoaded = false;
    engine::Handle<InappReviewManager> iapInstance;
    // Unscaled engine seconds, not the phone's clock: a change of the device's date or time can
    // then neither block ads for hours nor let them through early.
    double currentTime_Interstitial = 0;
    double currentTime_Rewarded = std::numeric_limits<double>::lowest();

    AdController() = default;
    AdController(const AdController& other);
    ~AdController() override;

    static void declareOperations(engine::Operations<AdController>& ops);
    void remapHandles(engine::HandleRemap& remap) override;

    // ---------------------------------------------------------------- requests
    void ShowAd(AdType type);
    // A rewarded ad for that request; ShowAd with a rewarded kind asks under a ticket of its own.
    // While another rewarded request waits for its answer, or a rewarded ad is still on screen, this
    // one is answered "no video" at once.
    void ShowRewarded(RewardTicket ticket, AdType type = AdType::REWARDED);
    // A full-screen ad we showed has not answered yet.
    bool isFullScreenAdShowing() const { return !watched_.empty(); }
    // The rewarded request that waits for its answer; 0 when none.
    RewardTicket waitingRewardTicket() const { return rewardRequest_; }
    void LoadAd(AdType type);
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);
    bool IsRewardedAdAvailable() const;
    void PromptRateMenu(bool ratePopUp);
    void OnRemoteConfigCompleteFetching(const sdk::RemoteValues& values);
    void ToggleBannerVisibility(bool show);
    bool IsBannerAdAvailable() const;
    bool IsBannerAdReadyToLoad() const;
    void UpdateGameSound(bool status);

    // ---------------------------------------------------------------- the roads (the second network calls these too)
    void LoadInterstitial();
    void ShowInterstitial(bool shouldUseAdDelay);
    void ShowRewardedAd();
    void DecideForReward();
    void GaveReward();
    void CancelReward();
    void NoAdAvailable();
    void ResetInterstitialTime();
    void ResetRewardedTime();
    void ShowBanner();
    void HideBanner();
    void LoadBanner();

    // ---------------------------------------------------------------- the second network's rewarded ad
    // Its answers settle the request that showed it, as the mediation's do. While it is on screen
    // it counts as a rewarded ad on screen and the watchdog covers it.
    void watchNetworkRewarded(sdk::AdId ad);
    // Its reward pays the waiting request at once, while the ad is still up.
    void networkRewardEarned(sdk::AdId ad);
    // Its close; without the reward the request is cancelled once the grace for a late reward is
    // over. False for an ad that has ended already (its answer changes nothing).
    bool networkRewardedClosed(sdk::AdId ad, bool paid);
    // Its failure to show; false for an ad that has ended already.
    bool networkRewardedShowFailed(sdk::AdId ad);
    // The controller still waits on that full-screen show (the watchdog has not given up on it).
    bool isWatching(sdk::AdId ad) const;

    // Seconds before the next try after `attempts` failures: 1, 2, 4 ... capped at 64.
    static float retryDelay(int attempts);

    // ---------------------------------------------------------------- lifecycle
    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroyed() override;
    void onApplicationPause(bool paused) override;

private:
    enum class ShowKind { Rewarded, Interstitial };
    // A full-screen show the controller waits on.
    struct WatchedShow {
        ShowKind kind;
        sdk::AdId adId;
        double since;  // unscaled
    };
    // A rewarded ad that closed before its reward: the reward may still come until `until`.
    struct Grace {
        sdk::AdId adId;
        double until;
    };
    // The published second network's controller, or empty.
    static engine::Handle<AdNetworkRoutes> adNetwork();
    static double now();
    bool isPublished();
    void startUp();
    void StartAdController();
    void setPrivacyValues(sdk::AdMediation& mediation);
    void subscribeToMediation(sdk::AdMediation& mediation);
    void SdkInitializationCompletedEvent();
    void rewardedFallBacks();
    // A rewarded kind of the second network; with no second network the request finds no ad.
    void rewardedToNetwork(AdType type);
    // The not-ready and failed-to-show roads of an interstitial that stands in for a rewarded ad.
    void substituteNotShown();
    // Hide and destroy differ only in what the second network is told.
    void bannerAway(BannerAdTypes type, void (AdNetworkRoutes::*networkStep)(BannerAdTypes));
    // Buttons and the driver name ad kinds by number.
    void showAdNumbered(int type);
    void showBannerNumbered(int type);
    void hideBannerNumbered(int type);
    void analytics(AdType type);
    void analytics(BannerAdTypes type);
    void scheduleInterstitialLoad();
    void showBackdrop(bool on);
    void dropAds();

    // A callback for an SDK that does nothing once this controller is gone.
    template <class Fn>
    auto weakly(Fn fn);

    // Handlers of the mediation network; each names the ad it is about.
    void onInterstitialLoaded();
    void onInterstitialLoadFailed(const sdk::AdFailure& failure);
    void onInterstitialShowFailed(sdk::AdId ad, const sdk::AdFailure& failure);
    void onInterstitialClosed(sdk::AdId ad);
    void onRewardedClosed(sdk::AdId ad);
    void onRewardedShowFailed(sdk::AdId ad, const sdk::AdFailure& failure);
    void onRewardedReward(sdk::AdId ad);
    void onBannerLoaded();
    void onBannerLoadFailed(const sdk::AdFailure& failure);

    // The rewarded request answered now, taken off before its event runs: a reward that asks for
    // another ad opens a new request.
    RewardTicket answerRewardRequest(const char* outcome);
    void watch(ShowKind kind, sdk::AdId ad);
    // Stops watching that ad; false when it was not watched (a late or repeated answer).
    bool stopWatching(sdk::AdId ad);
    bool isWatchedRewarded(sdk::AdId ad) const;
    void lateAnswer(const char* what, sdk::AdId ad) const;
    // The ending of a mediation rewarded ad: paid, or a short wait for a late reward, or cancelled.
    void rewardedAdEnded(sdk::AdId ad);
    void checkWatchdog();
    void endUnanswered(const WatchedShow& show);
    void takeDownHungRewarded(sdk::AdId ad);
    void checkGrace();

    static inline RewardTicket lastTicket_ = 0;
    RewardTicket rewardRequest_ = 0;
    double rewardRequestSince_ = 0;  // unscaled
    std::vector<WatchedShow> watched_;
    std::optional<Grace> grace_;
};

} // namespace game
