#pragma once
// AdNetworkRoutes: what the ad controller hands to the second ad network's controller. That
// controller derives from this and publishes itself in `published` when it wakes; while nothing is
// published, every route of the ad controller to the second network is skipped.
#include "monetisation/AdController.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class AdNetworkRoutes : public engine::Component {
public:
    static inline engine::Handle<AdNetworkRoutes> published{};

    // shouldUseAdBreak: the interstitial obeys the ad controller's interval.
    virtual void showAd(AdController::AdType type, bool shouldUseAdBreak) = 0;
    virtual void loadAd(AdController::AdType type) = 0;
    virtual void ShowBannerAd(AdController::BannerAdTypes type) = 0;
    virtual void HideBannerAd(AdController::BannerAdTypes type) = 0;
    virtual void DestroyBannerAd(AdController::BannerAdTypes type) = 0;
};

} // namespace game
