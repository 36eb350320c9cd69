#pragma once
// AdsIds: the ad unit identifiers of both ad networks and the mediation app key. They are our ad
// accounts' configuration and live in the settings file ("ads" section), never in code or logs.
#include <string>

namespace game {

class AdsIds {
public:
    AdsIds() = delete;

    // The mediation app key; also the ad-quality monitor's key.
    static std::string SDKKey();
    static std::string InterstitialAdUnitId();
    static std::string BannerAdUnitId();
    static std::string RewardedAdUnitId();
    static std::string MrecAdUnitIdAdNetwork();
    static std::string StaticAdUnitIdAdNetwork();
    static std::string InterstitialAdUnitIdAdNetwork();
    static std::string RewardAdUnitIdAdNetwork();
    // The second network's app-open units, tried in this order.
    static std::string AppOpenAdTier1();
    static std::string AppOpenAdTier2();
    static std::string AppOpenAdTier3();
};

} // namespace game
