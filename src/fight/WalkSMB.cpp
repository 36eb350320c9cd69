/*
 * Picks one of two global run flags by the tag of the animator's object and raises it; other tags
 * change nothing.
 */
#include "fight/WalkSMB.hpp"

#include "platform/engine/Animator.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"

namespace game {

void WalkSMB::onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) const {
    if (!animator.hasObject()) return;
    const auto& tag = animator.object().tag();
    if (tag == "Player1") GameConstants::Player1run = true;
    else if (tag == "Player2") GameConstants::Player2run = true;
}

} // namespace game
