/*
 * Runs a state machine over shared graph data. Each step in advance() tries the transitions, moves
 * stateTime_, fires the clip events it crossed, runs the behaviours' updates, tries the
 * transitions again and last follows the state's next. A move between states runs leave() and then
 * enter(), so exit calls see the old state and enter calls the new one. The parameter setters only
 * write params_; the move they cause waits for the next try. current_ is a bare pointer into
 * graph_ or ownStates_, so code that replaces either must take care of it.
 */
#include "platform/engine/Animator.hpp"

#include <cmath>

#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace engine {

// The added states are shared with the original, not duplicated. They are const, and addState
// swaps the pointer, so replacing one here leaves the other animator's state alone.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      speed(other.speed),
      unscaledTime(other.unscaledTime),
      applyRootMotion(other.applyRootMotion),
      avatar(other.avatar),
      graph_(other.graph_),
      overrides_(other.overrides_),
      ownStates_(other.ownStates_) {
    // Hooks added in code and the runtime state belong to the original; a clone starts afresh.
}

// ---------------------------------------------------------------- graph

void Animator::setGraph(std::shared_ptr<const AnimationGraph> graph) {
    // Exit calls must run before graph_ changes, because current_ may point into the old graph and
    // this may be its last owner.
    if (current_) leave();
    graph_ = std::move(graph);
    current_ = nullptr;
    started_ = false;
    resetParameters();
    // While inactive, started_ stays false, so the entry state is entered on the next enable
    // instead.
    if (graph_ && isAlive() && isActiveAndEnabled()) {
        started_ = true;
        if (const auto* s = graph_->entryState()) enter(*s, 0.f);
    }
}

bool Animator::setGraph(std::string_view resourcePath) {
    auto g = Engine::current().system<Assets>().find<AnimationGraph>(resourcePath);
    if (!g) return false;
    setGraph(std::move(g));
    return true;
}

void Animator::overrideClip(std::string_view stateName, AnimationClip clip) {
    // An unknown name is only warned about. The clip is still stored, and applies if a state of
    // that name is added later.
    if (!findState(stateName)) Log::warning("Animator.overrideClip: no state '" + std::string(stateName) + "'");
    overrides_.insert_or_assign(std::string(stateName), std::move(clip));
}

void Animator::addState(AnimationState state) {
    for (auto& s : ownStates_)
        if (s->name == state.name) {
            // Compared before the assignment, which may free the old state. A replaced current
            // state keeps its stateTime_, and no exit or enter calls run.
            const bool wasCurrent = current_ == s.get();
            s = std::make_shared<const AnimationState>(std::move(state));
            if (wasCurrent) current_ = s.get();
            return;
        }
    ownStates_.push_back(std::make_shared<const AnimationState>(std::move(state)));
}

// Added states come first, so one named like a graph state hides it from play, transitions and
// next.
const AnimationState* Animator::findState(std::string_view name) const {
    for (const auto& s : ownStates_)
        if (s->name == name) return s.get();
    return graph_ ? graph_->findState(name) : nullptr;
}

const AnimationClip& Animator::clipOf(const AnimationState& s) const {
    if (auto it = overrides_.find(s.name); it != overrides_.end()) return it->second;
    return s.clip;
}

// A 0.8 s clip at state speed 2 and animator speed 1 takes 0.4 s. At a speed near zero the plain
// clip length is returned, which avoids dividing by zero.
float Animator::passLength(const AnimationState& s) const {
    const float len = clipOf(s).length;
    const float rate = std::fabs(s.speed * speed);
    return rate > 1e-6f ? len / rate : len;
}

// ---------------------------------------------------------------- parameters

void Animator::resetParameters() {
    params_.clear();
    if (!graph_) return;
    for (const auto& p : graph_->parameters) params_[p.name] = Param{p.kind, p.kind == AnimationParameter::Trigger ? 0.f : p.defaultValue};
}

// With create set the result is never null, which the setters rely on. An unknown name then warns
// only once, as it exists afterwards. An existing entry keeps its own kind, whatever setter is
// used.
Animator::Param* Animator::param(std::string_view name, AnimationParameter::Kind kind, bool create) {
    if (auto it = params_.find(name); it != params_.end()) return &it->second;
    if (graph_ && !graph_->findParameter(name))
        Log::warning("Animator: parameter '" + std::string(name) + "' does not exist");
    if (!create) return nullptr;
    return &params_.emplace(std::string(name), Param{kind, 0.f}).first->second;
}

const Animator::Param* Animator::param(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::setTrigger(std::string_view name) { param(name, AnimationParameter::Trigger, true)->value = 1.f; }
void Animator::resetTrigger(std::string_view name) {
    if (auto* p = param(name, AnimationParameter::Trigger, false)) p->value = 0.f;
}
void Animator::setBool(std::string_view name, bool value) {
    param(name, AnimationParameter::Bool, true)->value = value ? 1.f : 0.f;
}
bool Animator::getBool(std::string_view name) const {
    const Param* p = param(name);
    return p && p->value != 0.f;
}
void Animator::setFloat(std::string_view name, float value) { param(name, AnimationParameter::Float, true)->value = value; }
float Animator::getFloat(std::string_view name) const {
    const Param* p = param(name);
    return p ? p->value : 0.f;
}
void Animator::setInteger(std::string_view name, int value) {
    param(name, AnimationParameter::Int, true)->value = static_cast<float>(value);
}
// Rounds to the nearest whole number, so a float parameter of 2.6 reads as 3.
int Animator::getInteger(std::string_view name) const { return static_cast<int>(std::lround(getFloat(name))); }

// ---------------------------------------------------------------- states

AnimatorStateInfo Animator::info() const {
    AnimatorStateInfo i;
    if (!current_) return i;
    i.state = current_;
    i.name = current_->name;
    i.tag = current_->tag;
    i.length = passLength(*current_);
    i.normalizedTime = normalizedTime();
    return i;
}

void Animator::enter(const AnimationState& s, float normalized) {
    current_ = &s;
    // Counted in clip seconds: 0.5 into a 0.8 s clip starts at 0.4, and events before that point
    // do not fire. Negative starts count as 0.
    stateTime_ = std::max(0.f, normalized) * clipOf(s).length;
    const AnimatorStateInfo i = info();
    for (const auto& b : s.behaviours)
        if (b) guarded("Animator '" + s.name + "' onStateEnter", [&] { b->onStateEnter(*this, i); });
    // Iterates over a copy, since a hook may add another hook and reallocate the vector.
    for (auto& h : std::vector(enterHooks_)) guarded("Animator '" + s.name + "' enter hook", [&] { h(*this, i); });
}

void Animator::leave() {
    if (!current_) return;
    const AnimationState& s = *current_;
    const AnimatorStateInfo i = info();
    for (const auto& b : s.behaviours)
        if (b) guarded("Animator '" + s.name + "' onStateExit", [&] { b->onStateExit(*this, i); });
    for (auto& h : std::vector(exitHooks_)) guarded("Animator '" + s.name + "' exit hook", [&] { h(*this, i); });
}

void Animator::play(std::string_view stateName, float normalized) {
    const AnimationState* s = findState(stateName);
    if (!s) {
        Log::warning("Animator.play: no state '" + std::string(stateName) + "'" +
                     (graph_ ? " in graph '" + graph_->name + "'" : " (no graph)"));
        return;
    }
    // Marks the animator as started so that a later enable does not put the entry state over this
    // one. Playing the current state again restarts it, with its exit and enter calls.
    started_ = true;
    leave();
    enter(*s, normalized);
}

std::string Animator::currentStateName() const { return current_ ? current_->name : std::string(); }
std::string Animator::currentStateTag() const { return current_ ? current_->tag : std::string(); }
float Animator::currentStateLength() const { return current_ ? passLength(*current_) : 0.f; }
const AnimationClip* Animator::currentClip() const { return current_ ? &clipOf(*current_) : nullptr; }

float Animator::normalizedTime() const {
    if (!current_) return 0.f;
    const float len = clipOf(*current_).length;
    // stateTime_ is not wrapped for looping states, so 5 s into a 2 s loop gives 2.5 passes. A
    // clip of no length counts as finished.
    return len > 1e-6f ? stateTime_ / len : 1.f;
}

// ---------------------------------------------------------------- stepping

bool Animator::conditionsHold(const AnimationTransition& t) const {
    // The small margin keeps float rounding from delaying an exit at the clip's end by a frame.
    if (t.exitTime && normalizedTime() + 1e-6f < *t.exitTime) return false;
    for (const auto& c : t.conditions) {
        const Param* p = param(c.parameter);
        // A missing parameter reads as 0, so IfNot holds for it and If does not.
        const float v = p ? p->value : 0.f;
        bool ok = false;
        switch (c.test) {
            case AnimationCondition::If: ok = v != 0.f; break;
            case AnimationCondition::IfNot: ok = v == 0.f; break;
            case AnimationCondition::Greater: ok = v > c.threshold; break;
            case AnimationCondition::Less: ok = v < c.threshold; break;
            case AnimationCondition::Equals: ok = v == c.threshold; break;
            case AnimationCondition::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Only triggers are cleared; bools and numbers keep their values. A trigger that no taken
// transition uses stays set until one does or it is reset.
void Animator::consumeTriggers(const AnimationTransition& t) {
    for (const auto& c : t.conditions)
        if (auto it = params_.find(c.parameter); it != params_.end() && it->second.kind == AnimationParameter::Trigger)
            it->second.value = 0.f;
}

bool Animator::tryTransitions() {
    if (!graph_ || !current_) return false;
    // Transitions from any state are weighed first, as the authored graphs expect.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& t : graph_->transitions) {
            const bool anyState = t.from.empty();
            if (pass == 0 ? !anyState : anyState) continue;
            if (anyState ? t.to == current_->name : t.from != current_->name) continue;
            if (!conditionsHold(t)) continue;
            const AnimationState* to = findState(t.to);
            if (!to) {
                Log::warning("Animator: transition to unknown state '" + t.to + "'");
                continue;
            }
            // Consumed only once the target is known to exist, so a transition that cannot be
            // taken leaves its triggers for others.
            consumeTriggers(t);
            leave();
            enter(*to, 0.f);
            return true;
        }
    return false;
}

void Animator::fireEvents(float from, float to) {
    const AnimationClip& clip = clipOf(*current_);
    // Nothing fires when time stands still or runs backwards.
    if (clip.events.empty() || to <= from || !hasObject()) return;
    const float len = clip.length;
    const bool loops = current_->loop && len > 1e-6f;
    auto target = objectHandle();
    for (const auto& e : clip.events) {
        if (!loops) {
            // The range includes its start but not its end, so adjoining steps do not fire an
            // event twice. Time stops at the clip's end, so an event at 0.8 in a 0.8 s clip needs
            // the second test: it fires on the step from 0.75 to 0.8.
            if (from <= e.time && (e.time < to || (e.time >= len && to >= len))) {
                if (target) target->sendOperation(e.operation, e.arg);
            }
            continue;
        }
        // Visits each pass the step touches. With a 2 s clip and an event at 0.5, a step from 1.9
        // to 2.6 tries 0.5 and 2.5, and fires the second.
        for (float k = std::floor(from / len); k * len <= to; k += 1.f) {
            const float t = k * len + e.time;
            if (from <= t && t < to && target) target->sendOperation(e.operation, e.arg);
        }
    }
}

void Animator::advance(float seconds) {
    if (!graph_ && ownStates_.empty()) return;
    if (!current_) {
        // Without a graph there is no entry state, so an animator with only added states waits for
        // play().
        if (started_ || !graph_) return;
        started_ = true;
        if (const auto* s = graph_->entryState()) enter(*s, 0.f);
        if (!current_) return;
    }
    // Parameters set since the last step act first, so this step's time goes to the state just
    // entered.
    tryTransitions();
    const AnimationState* s = current_;
    const AnimationClip& clip = clipOf(*s);
    const float before = stateTime_;
    stateTime_ += seconds * speed * s->speed;
    // Holds at the end: 0.75 plus 0.1 in a 0.8 s clip gives 0.8. Taking the larger value keeps a
    // state that was started past its end from jumping back.
    if (!s->loop && stateTime_ > clip.length) stateTime_ = std::max(clip.length, before);
    fireEvents(before, stateTime_);
    if (current_ != s) return;  // an event played another state
    if (!s->behaviours.empty()) {
        const AnimatorStateInfo i = info();
        for (const auto& b : s->behaviours)
            if (b) guarded("Animator '" + s->name + "' onStateUpdate", [&] { b->onStateUpdate(*this, i); });
        if (current_ != s) return;
    }
    // A transition whose conditions hold takes precedence over next, and returning here prevents a
    // second move in the same step.
    if (tryTransitions()) return;
    if (!s->loop && !s->next.empty() && stateTime_ + 1e-6f >= clip.length) {
        if (const AnimationState* n = findState(s->next)) {
            leave();
            enter(*n, 0.f);
        } else {
            Log::warning("Animator: state '" + s->name + "' goes on to unknown state '" + s->next + "'");
        }
    }
}

void Animator::onEnabled() {
    // Re-enabling resumes where it froze; only the first enable enters the entry state.
    if (!started_ && graph_ && !current_) {
        started_ = true;
        if (const auto* s = graph_->entryState()) enter(*s, 0.f);
    }
}

void Animator::onFrame() {
    const Clock& c = engine().clock();
    advance(unscaledTime ? c.unscaledDeltaTime() : c.deltaTime());
}

std::string Animator::describe() const {
    return current_ ? "anim=" + current_->name : std::string();
}

// Clip events send operations to this same object, so an event can call play or setTrigger here
// while advance() is running.
void Animator::declareOperations(Operations<Animator>& ops) {
    ops.add("play", &Animator::opPlay);
    ops.add("setTrigger", &Animator::opTrigger);
}

} // namespace engine
