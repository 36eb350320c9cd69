#pragma once
// AdNetworkController: drives the second ad network: the medium rectangle of result and loading
// screens, a full-screen static ad, an interstitial and a rewarded ad. The ad controller hands it
// the second network's kinds through the AdNetworkRoutes seam and falls back on it when the
// mediation network has no interstitial or rewarded ad.
//
// Nothing loads before the network's start; then the three full-screen ads load on their own
// timers and reload after every close or failure. A spent ad is dropped when it closes or fails to
// show, so a show asked for before the reload starts a load rather than handing the network a used
// ad. Its rewarded ad settles the ad controller's waiting request: it pays the moment the network
// reports the reward, and a close without it cancels once the controller's grace time is over.
#include <memory>
#include <optional>

#include "monetisation/AdController.hpp"
#include "monetisation/AdNetworkRoutes.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/sdk/AdTypes.hpp"

namespace sdk {
class BannerAd;
class FullScreenAd;
}

namespace game {

class AdNetworkController : public engine::ComponentOf<AdNetworkController, AdNetworkRoutes> {
public:
    static inline engine::Handle<AdNetworkController> Instance{};

    // The network's own screen anchors.
    enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
    // A device with this much memory or less loads no full-screen ad of this network.
    static constexpr int kLowMemoryMb = 2048;

    // ---------------------------------------------------------------- fields (switches set in the scene)
    std::shared_ptr<sdk::BannerAd> mrecBannerView;
    bool isMrecBannerAdBeingRequested = false;
    AdPosition mrec_banner_Position = AdPosition::BottomLeft;
    std::shared_ptr<sdk::FullScreenAd> staticAdNetworkAd;
    bool shouldLoadStaticOnInitilization = true;
    bool isLoadingAdNetworkStaticAd = false;
    int staticRetryAttempt = 0;
    std::shared_ptr<sdk::FullScreenAd> interstitialAdNetworkAd;
    bool shouldLoadIntersititialOnInitilization = true;
    bool shouldCallStaticOnFail = false;
    bool shouldAdDelay = false;
    bool isLoadingAdNetworkInterstitialAd = false;
    int interstitialRetryAttempt = 0;
    bool shouldLoadRewardOnInitilization = true;
    bool shouldCallRewardedIntersititialOnFail = false;
    int rewardRetryAttempt = 0;
    bool hasRewardedGaveReward = false;
    bool isRewardedAdAdBeingLoaded = false;
    std::shared_ptr<sdk::FullScreenAd> rewardedAd;

    AdNetworkController() = default;
    // A copy takes the switches only: the network's ads belong to the controller that made them.
    AdNetworkController(const AdNetworkController& other);
    ~AdNetworkController() override;

    static void declareOperations(engine::Operations<AdNetworkController>& ops);

    // ---------------------------------------------------------------- the routes of the ad controller
    void showAd(AdController::AdType type, bool shouldUseAdBreak) override;
    void loadAd(AdController::AdType type) override;
    void ShowBannerAd(AdController::BannerAdTypes type) override;
    void HideBannerAd(AdController::BannerAdTypes type) override;
    void DestroyBannerAd(AdController::BannerAdTypes type) override;
    bool isAdNetworkRWAdAvailable() const;

    // ---------------------------------------------------------------- loads and shows
    // The first loads after the network's start, each on its own timer.
    void LoadAd();
    void LoadAdNetworkStaticAd();
    void LoadAdNetworkInterstitialAd();
    void LoadRewardedAd();
    void showAdNetworkStaticAd();
    void showAdNetworkInterstitialAd(bool shouldUseAdDelayCheck);
    void showRewardedAd();
    void showNativeBannerAd();

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;

private:
    // Low memory, removed ads (when they count) and a network that has not started stop a load.
    bool mayLoad(const char* what, bool obeysAdsKey) const;
    // mayLoad, and no ad of the kind on screen; the previous ad of the kind is destroyed.
    bool startLoad(const char* what, std::shared_ptr<sdk::FullScreenAd>& previous, bool obeysAdsKey);
    void removedAdsLog(AdController::AdType type) const;
    void destroyMrec();
    void dropAds();
    // Another try of that load after the back-off for one more failure.
    void retryLoad(const char* load, int& attempts, const std::optional<sdk::AdFailure>& failure);
    // What the network hands back from a load, for each kind.
    void onStaticLoaded(std::shared_ptr<sdk::FullScreenAd> ad);
    void onInterstitialLoaded(std::shared_ptr<sdk::FullScreenAd> ad);
    void onRewardedLoaded(std::shared_ptr<sdk::FullScreenAd> ad);
    // The handlers of a loaded ad of that kind, held in that field; each names the ad it is about,
    // so a late answer is told apart.
    sdk::FullScreenAdEvents handlersOf(AdController::AdType kind, std::shared_ptr<sdk::FullScreenAd> AdNetworkController::*field,
                                       void (AdNetworkController::*closed)(sdk::AdId),
                                       void (AdNetworkController::*failed)(sdk::AdId, const sdk::AdFailure&));
    void onStaticClosed(sdk::AdId ad);
    void onStaticShowFailed(sdk::AdId ad, const sdk::AdFailure& failure);
    void onInterstitialClosed(sdk::AdId ad);
    void onInterstitialShowFailed(sdk::AdId ad, const sdk::AdFailure& failure);
    void onRewardEarned(sdk::AdId ad);
    void onRewardedClosed(sdk::AdId ad);
    void onRewardedShowFailed(sdk::AdId ad, const sdk::AdFailure& failure);
    // The end of a rewarded road without an ad: the rewarded interstitial (never an ad) or no ad.
    void noRewardedAd();
    void paid(AdController::AdType kind, const std::shared_ptr<sdk::FullScreenAd>& ad, const sdk::AdValue& value) const;

    template <class Fn>
    auto weakly(Fn fn);

    sdk::AdId paidRewardedAd_ = 0;  // the last rewarded ad that paid: a repeated reward pays nothing
};

} // namespace game
