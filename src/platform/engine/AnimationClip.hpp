#pragma once
// AnimationClip: a named clip of a given length, with events that call operations by name on the
// animated object when play crosses their time (the way authored clips call the game's code).
#include <string>
#include <vector>

#include "platform/engine/Operations.hpp"

namespace engine {

struct AnimationEvent {
    float time = 0.f;        // seconds into the clip
    std::string operation{};   // sent to every component of the animated object that has it
    Arg arg{};                 // optional bound argument
};

struct AnimationClip {
    std::string name{};
    float length = 1.f;  // seconds at speed 1
    bool loop = false;   // the clip's own wrap mode; a graph state's loop flag overrides it
    std::vector<AnimationEvent> events{};

    bool empty() const { return name.empty(); }
};

} // namespace engine
