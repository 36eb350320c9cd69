/*
 * Finds states and parameters by exact name, in list order, so the first of two duplicates wins.
 */
#include "platform/engine/AnimationGraph.hpp"

namespace engine {

const AnimationState* AnimationGraph::findState(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimationParameter* AnimationGraph::findParameter(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// A defaultState that names no state falls back silently to the first one; a graph without states
// gives null.
const AnimationState* AnimationGraph::entryState() const {
    if (!defaultState.empty())
        if (const auto* s = findState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

} // namespace engine
