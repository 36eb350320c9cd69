#include "fight/LoadingAdOverlay.hpp"

#include "monetisation/AdController.hpp"
#include "platform/engine/Object.hpp"

namespace game {

void LoadingAdOverlay::onWake() { startRoutine(showAndWait(), "LoadingAdOverlay.showAndWait"); }

engine::Routine LoadingAdOverlay::showAndWait() {
    // One frame of the overlay before the ad covers it.
    co_await engine::nextFrame();
    AdController::TryShowAd(AdController::AdType::INTERSTITIAL);
    co_await engine::until([] {
        const auto ads = AdController::instance;
        return !ads || !ads->isFullScreenAdShowing();
    });
    object().root()->destroy();
}

} // namespace game
