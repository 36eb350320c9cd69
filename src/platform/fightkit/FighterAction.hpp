#pragma once
// What a fighter is doing, the coarse state of its pose.
#include <cstdint>
#include <string_view>

namespace fightkit {

enum class FighterAction : std::uint8_t {
    Intro,
    Idle,
    Walking,
    Crouching,
    Jumping,
    Attacking,
    Blocking,
    HitStun,
    BlockStun,
    KnockedDown,
    GettingUp,
    KnockedOut,
    Outro,
};

std::string_view fighterActionName(FighterAction action);

} // namespace fightkit
