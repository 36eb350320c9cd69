#pragma once
// The fighter's basic (non-attack) moves; the fight raises an event whenever the kind changes.
#include <cstdint>
#include <string_view>

namespace fightkit {

enum class BasicMoveKind : std::int32_t {
    Idle = 0,
    MoveForward = 1,
    MoveBack = 2,
    Crouching = 3,
    TakeOff = 4,
    JumpStraight = 5,
    JumpBack = 6,
    JumpForward = 7,
    Falling = 8,
    Landing = 9,
    BlockingUpPose = 10,
    BlockingCrouchingPose = 11,
    BlockingLowHit = 12,
    BlockingHighHit = 13,
    GetHitHigh = 14,
    GetHitLow = 15,
    GetHitAir = 16,
    FallDown = 17,
    GetUp = 18,
    KnockedOut = 19,
};

// "MoveForward", as the tutorial writes kinds into its log lines.
std::string_view basicMoveKindName(BasicMoveKind kind);

} // namespace fightkit
