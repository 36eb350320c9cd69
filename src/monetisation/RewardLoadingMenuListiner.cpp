#include "monetisation/RewardLoadingMenuListiner.hpp"

#include "menus/BridgeMapListener.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace game {

void RewardLoadingMenuListiner::onWake() { share = selfAs<RewardLoadingMenuListiner>(); }

// The controller says when an ad becomes ready; one that is ready already is asked for here.
void RewardLoadingMenuListiner::onEnabled() {
    AdController::rewardedAdLoadMethod.subscribe(*this, &RewardLoadingMenuListiner::onReweardedAdLoaded);
    AdController::rewardedAdLoadFailedMethod.subscribe(*this, &RewardLoadingMenuListiner::failedToLoad);
    wait_ = startRoutine("_destroyMe");
    const auto controller = AdController::instance;
    if (controller && controller->IsRewardedAdAvailable()) onReweardedAdLoaded();
}

// The wait starts again with the next enabling, as the overlay's handlers do.
void RewardLoadingMenuListiner::onDisabled() {
    AdController::rewardedAdLoadMethod.unsubscribe(*this);
    AdController::rewardedAdLoadFailedMethod.unsubscribe(*this);
    stopRoutine(wait_);
}

void RewardLoadingMenuListiner::onReweardedAdLoaded() {
    if (isCalled) return;
    PluginCallBacksManager::RequestStoredReward();
    destroyMe();
    isCalled = true;
}

void RewardLoadingMenuListiner::failedToLoad() {
    if (isCalled) return;
    noVideo();
    destroyMe();
    isCalled = true;
}

// The level map turned its taps off while the overlay was up.
void RewardLoadingMenuListiner::mapTapsBack() {
    if (const auto map = BridgeMapListener::share) map->RewardNotAvailable();
}

void RewardLoadingMenuListiner::onDestroyed() { mapTapsBack(); }

void RewardLoadingMenuListiner::noVideo() {
    mapTapsBack();
    PluginCallBacksManager::dropPendingReward("the reward loading overlay found no video");
    engine::Log::info("NO video available");
    PopUpDialog::ShowNoVideo("RewardLoadingMenuListiner");
}

// Real time throughout: the overlay must close over a fight frozen at time scale 0.
engine::Routine RewardLoadingMenuListiner::_destroyMe() {
    co_await engine::realSeconds(kWaitSeconds);
    if (isCalled) co_return;
    noVideo();
    object().root()->destroy();
}

void RewardLoadingMenuListiner::destroyMe() { startRoutine(closeLater(), "RewardLoadingMenuListiner.destroyMe"); }

engine::Routine RewardLoadingMenuListiner::closeLater() {
    co_await engine::realSeconds(kCloseDelaySeconds);
    object().root()->destroy();
}

void RewardLoadingMenuListiner::declareOperations(engine::Operations<RewardLoadingMenuListiner>& ops) {
    ops.add("_destroyMe", &RewardLoadingMenuListiner::_destroyMe);
    ops.add("destroyMe", &RewardLoadingMenuListiner::destroyMe);
}

} // namespace game
