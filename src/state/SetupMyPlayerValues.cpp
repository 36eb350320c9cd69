/*
 * Delays the animator's start through a named call, so "enableAnimator" must read the same in
 * onFirstFrame and declareOperations.
 */
#include "state/SetupMyPlayerValues.hpp"

#include "platform/engine/Animator.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace game {

void SetupMyPlayerValues::onFirstFrame() { callLater("enableAnimator", kAnimatorDelay); }

void SetupMyPlayerValues::enableAnimator() {
    // The animator is looked up when the delay ends, so one added in the meantime is still found.
    if (auto animator = object().get<engine::Animator>()) animator->setEnabled(true);
    else engine::Log::warning("SetupMyPlayerValues on '" + object().name() + "': no animator to start");
}

void SetupMyPlayerValues::declareOperations(engine::Operations<SetupMyPlayerValues>& ops) {
    ops.add("enableAnimator", &SetupMyPlayerValues::enableAnimator);
}

} // namespace game
