#pragma once
// SequenceAsset: an authored timed sequence (the game's cut-scene timelines) as plain data, shared
// by every player that plays it. Its outputs are tracks named by stream name ("PlayerAnim1",
// "OpponentAnim", "Hit"...); a player binds each track to an object of its own.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Operations.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {

struct SequenceClip {
    std::string name{};     // display name; on an animation track, the state or clip to play
    float start = 0.f;
    float duration = 0.f;
    SoundClip sound{};      // on an audio track, the clip heard
};

struct SequenceTrack {
    enum Kind { Animation, Audio, Activation, Signal, Control };
    std::string name{};     // the stream name bindings match
    Kind kind = Animation;
    std::vector<SequenceClip> clips{};
    bool muted = false;
};

// Calls an operation by name when play crosses its time: on the object bound to `track`, or on
// the player's own object when `track` is empty.
struct SequenceMarker {
    float time = 0.f;
    std::string operation{};
    Arg arg{};
    std::string track{};
};

struct SequenceAsset {
    std::string name{};
    float duration = 0.f;
    std::vector<SequenceTrack> tracks{};
    std::vector<SequenceMarker> markers{};

    const SequenceTrack* findTrack(std::string_view streamName) const;
};

} // namespace engine
