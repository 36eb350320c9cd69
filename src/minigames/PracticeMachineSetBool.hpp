#pragma once
// PracticeMachineSetBool: on the robot's idle state. Entering it makes the robot's "Idle" true
// again, which a middle strike waits for.
#include "platform/engine/Animator.hpp"
#include "platform/engine/StateBehaviour.hpp"

namespace game {

class PracticeMachineSetBool : public engine::StateBehaviour {
public:
    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) const override {
        animator.setBool("Idle", true);
    }
};

} // namespace game
