#pragma once
// WalkSMB: on a fighter's animation state, marks that fighter as running when the state ends.
#include "platform/engine/StateBehaviour.hpp"

namespace game {

class WalkSMB : public engine::StateBehaviour {
public:
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) const override;
};

} // namespace game
