/*
 * Keeps the remove-ads and rate-prompt switches as integers in the engine's key-value store, where
 * each is saved at once before AdController is told to take the banner away, and adds the reset of
 * the run flags and a few log and text helpers.
 */
#include "monetisation/AdConstants.hpp"

#include "monetisation/AdController.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

void storeAndSave(const char* key, int value) {
    store().setInt(key, value);
    store().flush();
}

} // namespace

// These flags are static and outlive a controller, so without this a new run in the same process
// would begin with the last one's values.
void AdConstants::resetRunFlags() {
    isShowingMediationIntersititialReward = false;
    sawRewarded = false;
    resumeFromAds = false;
    IsAdWasShowing = false;
}

bool AdConstants::shouldDisplayAds() { return GameConstants::shoudDisplayAds(); }

void AdConstants::disableAds() {
    // Stored before the banner goes, so a banner request that follows is already refused.
    storeAndSave(kAdsKey, 0);
    AdController::TryDestroyBannerAd(AdController::BannerAdTypes::BANNER);
}

bool AdConstants::shouldDisplayRateMenu() { return store().getInt(kRateKey, 1) == 1; }

void AdConstants::userHasRatedApp() {
    storeAndSave(kRateKey, 0);
    AdController::TryDestroyBannerAd(AdController::BannerAdTypes::BANNER);
}

// A missing count reads as 0, so the first start stores 1.
void AdConstants::CountGameSession() { store().setInt(kGameSessionKey, store().getInt(kGameSessionKey, 0) + 1); }

bool AdConstants::checkPackageAppIsPresent(const std::string& packageName) {
    if (packageName.empty()) return false;
    return engine::Device::current().isPackageInstalled(packageName);
}

void AdConstants::DebugGreen(std::string_view message) {
    engine::Log::info("<color=green>" + std::string(message) + "</color>");
}

std::string AdConstants::Colorize(std::string_view text, std::string_view colour, bool bold) {
    std::string out = "<color=" + std::string(colour) + ">";
    // Bold sits inside the colour, so the tags close in reverse order.
    if (bold) out += "<b>";
    out += text;
    if (bold) out += "</b>";
    return out + "</color>";
}

} // namespace game
