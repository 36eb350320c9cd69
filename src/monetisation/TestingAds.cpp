/*
 * Forwards operations called by name to the shared AdController and mirrors the log into a text
 * field. Each show or hide method names one ad kind and goes through a small helper that drops the
 * request when there is no controller. Apart from that, onEnabled subscribes to the log, and the
 * listener hands each line to ShowLogsOnText until stopListening ends the subscription.
 */
#include "monetisation/TestingAds.hpp"

#include <memory>

#include "monetisation/AdController.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using AdType = AdController::AdType;
using Banner = AdController::BannerAdTypes;

// The controller is read afresh on each call, so a press made before one exists does nothing and a
// later press can work.
void showAd(AdType type) {
    if (const auto controller = AdController::instance) controller->ShowAd(type);
}
void showBanner(Banner type) {
    if (const auto controller = AdController::instance) controller->ShowBannerAd(type);
}
void hideBanner(Banner type) {
    if (const auto controller = AdController::instance) controller->HideBannerAd(type);
}

} // namespace

void TestingAds::declareOperations(engine::Operations<TestingAds>& ops) {
    // The string is what a caller by name must spell, so renaming a method must leave it as it is
    // unless those callers change too.
    ops.add("showBannerad", &TestingAds::showBannerad);
    ops.add("hideBannerad", &TestingAds::hideBannerad);
    ops.add("showMrecBannerad", &TestingAds::showMrecBannerad);
    ops.add("hideMrecBannerad", &TestingAds::hideMrecBannerad);
    ops.add("showAdNetworkBannerad", &TestingAds::showAdNetworkBannerad);
    ops.add("hideAdNetworkBannerad", &TestingAds::hideAdNetworkBannerad);
    ops.add("showMrecAdNetworkBannerad", &TestingAds::showMrecAdNetworkBannerad);
    ops.add("hideMrecAdNetworkBannerad", &TestingAds::hideMrecAdNetworkBannerad);
    ops.add("showIntersititial", &TestingAds::showIntersititial);
    ops.add("showRewarded", &TestingAds::showRewarded);
    ops.add("showIntersititialAdNetwork", &TestingAds::showIntersititialAdNetwork);
    ops.add("showRewardedAdNetwork", &TestingAds::showRewardedAdNetwork);
    ops.add("showStaticAdNetwork", &TestingAds::showStaticAdNetwork);
    ops.add("showRewardedIntersititialAdNetwork", &TestingAds::showRewardedIntersititialAdNetwork);
    ops.add("CheckAndShowRewardedAd", &TestingAds::CheckAndShowRewardedAd);
}

// debugText is the one handle this class declares; a new handle field needs its own line here.
void TestingAds::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    remap(debugText);
}

void TestingAds::showBannerad() { showBanner(Banner::BANNER); }
void TestingAds::hideBannerad() { hideBanner(Banner::BANNER); }
void TestingAds::showMrecBannerad() { showBanner(Banner::Mrec); }
void TestingAds::hideMrecBannerad() { hideBanner(Banner::Mrec); }
void TestingAds::showAdNetworkBannerad() { showBanner(Banner::BANNER_ADNETWORK); }
void TestingAds::hideAdNetworkBannerad() { hideBanner(Banner::BANNER_ADNETWORK); }
void TestingAds::showMrecAdNetworkBannerad() { showBanner(Banner::MREC_ADNETWORK); }
void TestingAds::hideMrecAdNetworkBannerad() { hideBanner(Banner::MREC_ADNETWORK); }
void TestingAds::showIntersititial() { showAd(AdType::INTERSTITIAL); }
void TestingAds::showRewarded() { showAd(AdType::REWARDED); }
void TestingAds::showIntersititialAdNetwork() { showAd(AdType::INTERSTITIAL_ADNETWORK); }
void TestingAds::showRewardedAdNetwork() { showAd(AdType::REWARD_ADNETWORK); }
void TestingAds::showStaticAdNetwork() { showAd(AdType::STATIC_ADNETWORK); }
void TestingAds::showRewardedIntersititialAdNetwork() { showAd(AdType::REWARDED_INTERSTITIAL_ADNETWORK); }

// Shows no ad: it only logs the answer, which reaches debugText through the log subscription.
void TestingAds::CheckAndShowRewardedAd() {
    const auto controller = AdController::instance;
    if (!controller) return;
    if (controller->IsRewardedAdAvailable()) engine::Log::info("========== Rewarded Ad Available ==========");
    else engine::Log::info("========== No Rewarded Ad Available ==========");
}

// Replaces the text instead of adding to it, so only the latest line stays visible.
void TestingAds::ShowLogsOnText(const std::string& logString, const std::string&, engine::LogLevel) {
    if (debugText) debugText->setText(kSeparator + logString);
}

void TestingAds::onEnabled() {
    // Drops any earlier subscription first; otherwise a second enable would overwrite its id and
    // leave it impossible to remove.
    stopListening();
    // The listener holds a weak pointer so that the log does not keep the panel in memory.
    // isAlive() covers a panel that is destroyed but still referenced elsewhere.
    std::weak_ptr<TestingAds> weak = selfAs<TestingAds>().shared();
    logListener_ = engine::Log::subscribe([weak](engine::LogLevel level, const std::string& line) {
        if (const auto self = weak.lock(); self && self->isAlive()) self->ShowLogsOnText(line, {}, level);
    });
}

void TestingAds::onDisabled() { stopListening(); }
void TestingAds::onDestroyed() { stopListening(); }

// Clearing the id makes repeated calls harmless: a disable followed by a destroy unsubscribes
// once.
void TestingAds::stopListening() {
    if (logListener_ != 0) engine::Log::unsubscribe(logListener_);
    logListener_ = 0;
}

} // namespace game
