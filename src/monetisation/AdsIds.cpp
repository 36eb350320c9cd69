/*
 * Looks up each ad unit id and the mediation app key in the engine's settings at the moment it is
 * asked for. Every accessor passes its own name, which only labels log lines, and a dotted
 * settings path to one shared lookup. Nothing is cached here, so each call reads the settings
 * again and its caller has to cope with an empty text.
 */
#include "monetisation/AdsIds.hpp"

#include <exception>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"

namespace game {

namespace {

// An id that is missing or not a text gives "" and one line naming the field, never a value:
// the networks then refuse the request and the game goes on without that ad.
std::string idAt(const char* operation, const char* path) {
    // The try also covers Engine::current(), so a standard exception from there ends as an empty
    // id too, instead of reaching the ad code.
    try {
        const engine::Settings& settings = engine::Engine::current().settings();
        if (!settings.has(path)) {
            engine::Log::error(std::string("AdsIds.") + operation + ": the settings have no " + path);
            return {};
        }
        return settings.text(path);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("AdsIds.") + operation + ": " + e.what());
        return {};
    }
}

} // namespace

std::string AdsIds::SDKKey() { return idAt("SDKKey", "ads.mediation.appKey"); }
std::string AdsIds::InterstitialAdUnitId() { return idAt("InterstitialAdUnitId", "ads.mediation.interstitialUnitId"); }
std::string AdsIds::BannerAdUnitId() { return idAt("BannerAdUnitId", "ads.mediation.bannerUnitId"); }
std::string AdsIds::RewardedAdUnitId() { return idAt("RewardedAdUnitId", "ads.mediation.rewardedUnitId"); }
std::string AdsIds::MrecAdUnitIdAdNetwork() { return idAt("MrecAdUnitIdAdNetwork", "ads.network.mrecUnitId"); }
std::string AdsIds::StaticAdUnitIdAdNetwork() { return idAt("StaticAdUnitIdAdNetwork", "ads.network.staticUnitId"); }
std::string AdsIds::InterstitialAdUnitIdAdNetwork() {
    return idAt("InterstitialAdUnitIdAdNetwork", "ads.network.interstitialUnitId");
}
std::string AdsIds::RewardAdUnitIdAdNetwork() { return idAt("RewardAdUnitIdAdNetwork", "ads.network.rewardedUnitId"); }
// The last part of the path is a zero-based position in the list, so tier 1 reads entry 0 and tier
// 3 reads entry 2.
std::string AdsIds::AppOpenAdTier1() { return idAt("AppOpenAdTier1", "ads.network.appOpenUnitIds.0"); }
std::string AdsIds::AppOpenAdTier2() { return idAt("AppOpenAdTier2", "ads.network.appOpenUnitIds.1"); }
std::string AdsIds::AppOpenAdTier3() { return idAt("AppOpenAdTier3", "ads.network.appOpenUnitIds.2"); }

} // namespace game
