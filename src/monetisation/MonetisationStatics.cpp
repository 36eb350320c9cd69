/*
 * Puts the shared state of the ad, purchase and analytics layer back to its starting point when a
 * new game begins in a process that has already run one. Plain statics are listed in one table
 * that remembers their start values and writes them back; event subscriptions are emptied
 * separately, and the app-open manager is replaced by a fresh object. A static left out of these
 * steps carries its value from one game into the next.
 */
#include "monetisation/MonetisationStatics.hpp"

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AdNetworkController.hpp"
#include "monetisation/AdNetworkInitializationManager.hpp"
#include "monetisation/AdNetworkRoutes.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/AppOpenAdLauncher.hpp"
#include "monetisation/AppOpenAdManager.hpp"
#include "monetisation/AppTrackingConsent.hpp"
#include "monetisation/BannerBackgroundSize.hpp"
#include "monetisation/LiveOpsAnalyticsManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/Purchaser.hpp"
#include "monetisation/RewardLoadingMenuListiner.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "monetisation/TavoSessionAnalyticsManager.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

using A = AdController;

// StartValues is given the statics themselves, so that restore() can write to them later. The
// table has to be built before a game changes them, which is why it sits at namespace scope and is
// not a local of the reset function. A new static of this layer belongs in this list.
const StartValues kStart{
    // published managers and screens
    A::instance, AdNetworkRoutes::published, AdNetworkController::Instance, AdNetworkInitializationManager::instance,
    AppOpenAds::AppOpenAdLauncher::instance, AnalyticsManager::instance, LiveOpsAnalyticsManager::instance,
    TavoAnalysisManager::Instance, TavoSessionAnalyticsManager::Instance, Purchaser::Instance, BannerBackgroundSize::Share, PopUpDialog::Share,
    RewardLoadingMenuListiner::share,
    // run flags and what is pending
    AdConstants::currentState, AdConstants::isShowingMediationIntersititialReward, AdConstants::sawRewarded,
    AdConstants::resumeFromAds, AdConstants::IsAdWasShowing, AppOpenAdManager::ConfigOpenApp,
    AppOpenAdManager::ConfigResumeApp, AppTrackingConsent::_isInitialized, PluginCallBacksManager::reward, PluginCallBacksManager::rewardTicket,
    AnalyticsManager::sentFirstFlowKeys, AnalyticsManager::lastFirstFlowAttempt,
    PluginCallBacksManager::comboCutscene, PluginCallBacksManager::pinUpOffer,
};

// Empties the subscriber lists, so that a component of the previous game is not called by an ad
// answer of the next one. Components subscribe again when they are enabled, as
// PluginCallBacksManager::onEnabled does.
void clearEvents() {
    A::gaveRewardMethod.clear();
    A::cancelRewardedAdMethod.clear();
    A::noRewardedVideoMethod.clear();
    A::updateGameSoundMethod.clear();
    A::onRemoteConfigSuccess.clear();
    A::reviewDialogMethod.clear();
    A::rewardedAdLoadMethod.clear();
    A::rewardedAdLoadFailedMethod.clear();
    A::nativeBannerShowMethod.clear();
    A::nativeBannerLoadingFailedMethod.clear();
    A::bannerLoadingSuccessfulMethod.clear();
    A::bannerLoadingFailedMethod.clear();
    A::rewardedAdShowingMethod.clear();
    A::rewardedAdShowingFailedMethod.clear();
    AdNetworkInitializationManager::adNetworkSdkInitializationAddition.clear();
    TavoSessionAnalyticsManager::clearEvents();
}

} // namespace

void resetMonetisationStatics() {
    kStart.restore();
    clearEvents();
    // The app-open manager is made on first use and lives for the run: a new run starts a new one.
    AppOpenAdManager::Instance() = AppOpenAdManager();
}

} // namespace game
