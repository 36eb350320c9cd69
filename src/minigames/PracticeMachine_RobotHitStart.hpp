#pragma once
// PracticeMachine_RobotHitStart: on the robot's attack states. From entering one, the fighter's
// strikes are refused until PracticeMachine_RobotHitEnd clears the flag.
#include "minigames/PracticeWithMachineListener.hpp"
#include "platform/engine/StateBehaviour.hpp"

namespace game {

class PracticeMachine_RobotHitStart : public engine::StateBehaviour {
public:
    void onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) const override {
        if (const auto bout = PracticeWithMachineListener::Share) bout->robotHit = true;
    }
};

} // namespace game
