#pragma once
// StopSMB: on a fighter's animation state, marks player 2 as no longer running once the state has
// nearly played through.
#include "platform/engine/StateBehaviour.hpp"

namespace game {

class StopSMB : public engine::StateBehaviour {
public:
    static constexpr float kNearlyDone = 0.9f;

    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) const override;
};

} // namespace game
