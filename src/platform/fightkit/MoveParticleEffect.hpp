#pragma once
// A particle effect a move starts at one of its frames.
#include <string>

namespace fightkit {

struct MoveParticleEffect {
    int castingFrame = -1;  // -1: the move has none
    std::string effect;     // effect template name
    float duration = 0.5f;
};

} // namespace fightkit
