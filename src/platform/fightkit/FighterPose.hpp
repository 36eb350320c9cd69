#pragma once
// What the window needs to draw a fighter: where it is, which way it faces, what it does.
#include <string>

#include "platform/fightkit/BasicMoveKind.hpp"
#include "platform/fightkit/FighterAction.hpp"

namespace fightkit {

struct FighterPose {
    FighterAction action = FighterAction::Idle;
    BasicMoveKind basicMove = BasicMoveKind::Idle;
    std::string moveName;  // empty outside a move
    int moveFrame = 0;
    int moveFrames = 0;    // length of the move, in fight steps
    int facing = 1;
    float x = 0.f, y = 0.f;
};

} // namespace fightkit
