#pragma once
// Animator: plays an AnimationGraph on its object. The graph is shared data; the animator holds the
// runtime state (current state, time, parameters, consumed triggers) and its own replaced clips and
// added states, which are copied on cloning. It steps in its frame call on scaled time, or unscaled
// time when asked; disabling it (or hiding its object) freezes it where it is.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Component.hpp"

namespace engine {

class Animator : public ComponentOf<Animator> {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimationGraph> graph) : graph_(std::move(graph)) {}
    Animator(const Animator& other);

    // --- The graph ---
    // Gives the animator a graph and enters its entry state (a null graph stops it).
    void setGraph(std::shared_ptr<const AnimationGraph> graph);
    // Loads the graph registered under that resource path; logs and keeps the old one when unknown.
    bool setGraph(std::string_view resourcePath);
    const std::shared_ptr<const AnimationGraph>& graph() const { return graph_; }
    // Replaces the clip a state plays on this animator only (an override of the controller).
    void overrideClip(std::string_view stateName, AnimationClip clip);
    void clearOverrides() { overrides_.clear(); }
    // Adds a state of this animator only (a clip attached under a name); replaces one of that name.
    void addState(AnimationState state);

    // --- Parameters ---
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    // --- Playing ---
    // Jumps to the state now (exit and enter hooks run); unknown names are logged.
    void play(std::string_view stateName, float normalizedTime = 0.f);
    // Steps the animator by that many seconds of its clock (the frame call does this).
    void advance(float seconds);

    // --- Reading the current state ---
    bool hasState() const { return current_ != nullptr; }
    std::string currentStateName() const;
    std::string currentStateTag() const;
    // Seconds of one pass of the current state at the current speeds; 0 with no state.
    float currentStateLength() const;
    float normalizedTime() const;
    bool isInState(std::string_view stateName) const { return currentStateName() == stateName; }
    bool currentStateHasTag(std::string_view tag) const { return currentStateTag() == tag; }
    const AnimationClip* currentClip() const;

    // --- Settings of the component ---
    float speed = 1.f;
    bool unscaledTime = false;   // steps on the unscaled clock (menus that run while paused)
    bool applyRootMotion = false;
    std::string avatar;          // name of the avatar asset the model uses

    // --- Per-instance hooks (code that is not a graph behaviour) ---
    using StateHook = std::function<void(Animator&, const AnimatorStateInfo&)>;
    void onStateEnter(StateHook hook) { enterHooks_.push_back(std::move(hook)); }
    void onStateExit(StateHook hook) { exitHooks_.push_back(std::move(hook)); }

    void onEnabled() override;
    void onFrame() override;
    std::string describe() const override;

    static void declareOperations(Operations<Animator>& ops);

private:
    struct Param {
        AnimationParameter::Kind kind = AnimationParameter::Trigger;
        float value = 0.f;
    };
    const AnimationState* findState(std::string_view name) const;
    const AnimationClip& clipOf(const AnimationState& s) const;
    float passLength(const AnimationState& s) const;  // seconds of one pass, speeds applied
    AnimatorStateInfo info() const;
    void enter(const AnimationState& s, float normalizedTime);
    void leave();
    bool conditionsHold(const AnimationTransition& t) const;
    void consumeTriggers(const AnimationTransition& t);
    // Takes the first transition whose conditions hold; true when it moved.
    bool tryTransitions();
    void fireEvents(float fromSeconds, float toSeconds);
    Param* param(std::string_view name, AnimationParameter::Kind kind, bool create);
    const Param* param(std::string_view name) const;
    void resetParameters();
    // Operations by name.
    void opPlay(const std::string& state) { play(state); }
    void opTrigger(const std::string& name) { setTrigger(name); }

    std::shared_ptr<const AnimationGraph> graph_;
    std::map<std::string, AnimationClip, std::less<>> overrides_;
    std::vector<std::shared_ptr<const AnimationState>> ownStates_;  // stable addresses for current_
    std::vector<StateHook> enterHooks_;
    std::vector<StateHook> exitHooks_;

    // Runtime state (fresh in a clone).
    std::map<std::string, Param, std::less<>> params_;
    const AnimationState* current_ = nullptr;
    float stateTime_ = 0.f;  // seconds into the current state, speeds applied
    bool started_ = false;
};

} // namespace engine
