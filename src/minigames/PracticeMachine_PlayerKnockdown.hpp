#pragma once
// PracticeMachine_PlayerKnockdown: on the fighter's knock-down state; leaving it stands him up, so
// his strikes count again.
#include "minigames/PracticeWithMachineListener.hpp"
#include "platform/engine/StateBehaviour.hpp"

namespace game {

class PracticeMachine_PlayerKnockdown : public engine::StateBehaviour {
public:
    void onStateExit(engine::Animator&, const engine::AnimatorStateInfo&) const override {
        if (const auto bout = PracticeWithMachineListener::Share) bout->playerStanding = true;
    }
};

} // namespace game
