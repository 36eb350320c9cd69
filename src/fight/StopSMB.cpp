/*
 * Clears the shared Player2run flag on updates past 0.9 of the state; the tag test leaves the
 * other fighter out.
 */
#include "fight/StopSMB.hpp"

#include "platform/engine/Animator.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"

namespace game {

void StopSMB::onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) const {
    if (state.normalizedTime > kNearlyDone && animator.hasObject() && animator.object().tag() == "Player2")
        GameConstants::Player2run = false;
}

} // namespace game
