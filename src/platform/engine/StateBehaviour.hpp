#pragma once
// StateBehaviour: a hook attached to a state of an animation graph (the game's animation-state
// markers). It is part of the graph's data and shared by every animator that uses the graph, so it
// keeps no state of its own; it gets the animator and the state each time.
#include <string>

namespace engine {

class Animator;
struct AnimationState;

// What a hook is told about the state it sits on.
struct AnimatorStateInfo {
    const AnimationState* state = nullptr;
    std::string name{};
    std::string tag{};
    float length = 0.f;          // seconds of one pass at the animator's speed
    float normalizedTime = 0.f;  // passes played: 0.5 half way, 2.0 two whole loops
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator&, const AnimatorStateInfo&) const {}
    // Every animator step while the state is current.
    virtual void onStateUpdate(Animator&, const AnimatorStateInfo&) const {}
    virtual void onStateExit(Animator&, const AnimatorStateInfo&) const {}
};

} // namespace engine
