/*
 * Starts a routine on waking that waits out LifeTime, makes the ad request, then tears the screen
 * down.
 */
#include "monetisation/interstitalad.hpp"

#include "monetisation/AdController.hpp"
#include "platform/engine/Object.hpp"

namespace game {

void interstitalad::onWake() { startRoutine(showAfterLifeTime(), "interstitalad.LifeTime"); }

engine::Routine interstitalad::showAfterLifeTime() {
    co_await engine::realSeconds(LifeTime);
    AdController::TryShowAd(AdController::AdType::INTERSTITIAL);
    // Destroying from the root removes the whole hierarchy, not just this object.
    object().root()->destroy();
}

} // namespace game
