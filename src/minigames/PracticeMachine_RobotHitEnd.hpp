#pragma once
// PracticeMachine_RobotHitEnd: leaving the marked state ends the robot's attack span.
#include "minigames/PracticeWithMachineListener.hpp"
#include "platform/engine/StateBehaviour.hpp"

namespace game {

class PracticeMachine_RobotHitEnd : public engine::StateBehaviour {
public:
    void onStateExit(engine::Animator&, const engine::AnimatorStateInfo&) const override {
        if (const auto bout = PracticeWithMachineListener::Share) bout->robotHit = false;
    }
};

} // namespace game
