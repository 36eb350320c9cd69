#pragma once
// The animation clips of one basic move of a stance; the first clip is the one a preview plays.
#include <string>
#include <vector>

#include "platform/fightkit/BasicMoveKind.hpp"

namespace fightkit {

struct BasicMoveDefinition {
    BasicMoveKind kind = BasicMoveKind::Idle;
    std::vector<std::string> animationClips;
};

} // namespace fightkit
