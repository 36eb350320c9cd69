#pragma once
// SoundClip: a named sound of a given length. Screens hold clips as plain values set in their
// templates; named clips can also be registered with Sounds and looked up by name.
#include <string>

namespace engine {

struct SoundClip {
    std::string name{};
    float length = 0.f;  // seconds at normal pitch

    bool empty() const { return name.empty(); }
    bool operator==(const SoundClip&) const = default;
};

} // namespace engine
