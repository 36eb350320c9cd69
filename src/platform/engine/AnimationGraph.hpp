#pragma once
// AnimationGraph: a small data-driven animation state machine (the game's animator controllers).
// It is plain data, registered as an asset by resource path ("MC_Controller", "Players/Karatte")
// and shared by every animator and clone that uses it; an animator keeps its own runtime state and
// its own replaced clips.
//
//   AnimationGraph g;
//   g.name = "Practice";
//   g.parameters = {{"btn1", AnimationParameter::Trigger}, {"DodgeLoop", AnimationParameter::Bool}};
//   g.states = {{.name = "Idle", .clip = {"idle", 2.f}, .loop = true},
//               {.name = "Punch", .tag = "Attack", .clip = {"punch", 0.8f}, .next = "Idle"}};
//   g.transitions = {{.from = "Idle", .to = "Punch", .conditions = {{"btn1"}}}};
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationClip.hpp"
#include "platform/engine/StateBehaviour.hpp"

namespace engine {

struct AnimationParameter {
    enum Kind { Trigger, Bool, Float, Int };
    std::string name{};
    Kind kind = Trigger;
    float defaultValue = 0.f;  // bools: non-zero is true
};

struct AnimationCondition {
    enum Test { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter{};
    Test test = If;          // If: a trigger is set or a bool is true
    float threshold = 0.f;
};

struct AnimationTransition {
    std::string from;  // empty: from any state (not into itself)
    std::string to{};
    std::vector<AnimationCondition> conditions{};  // all must hold; triggers used are consumed
    // When set, the transition waits until the state has played this many passes (1 = to its end).
    std::optional<float> exitTime{};
};

struct AnimationState {
    std::string name{};
    std::string tag{};
    AnimationClip clip{};
    float speed = 1.f;
    bool loop = false;
    // A state that does not loop goes on to this state when its clip ends; empty: it holds its
    // last pose and stays current.
    std::string next{};
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours{};
};

struct AnimationGraph {
    std::string name{};
    std::vector<AnimationParameter> parameters{};
    std::vector<AnimationState> states{};
    std::vector<AnimationTransition> transitions{};
    std::string defaultState{};  // empty: the first state

    const AnimationState* findState(std::string_view stateName) const;
    const AnimationParameter* findParameter(std::string_view parameterName) const;
    const AnimationState* entryState() const;
};

} // namespace engine
