#pragma once
// What a player does to cast a move: a button, in a stance, optionally with a direction held.
#include <cstdint>

#include "platform/fightkit/FightButton.hpp"

namespace fightkit {

struct MoveInput {
    enum class Stance : std::uint8_t { Standing = 0, Crouching = 1, Jumping = 2 };
    enum class Direction : std::uint8_t { None = 0, Forward = 1, Back = 2 };

    FightButton button = FightButton::None;
    Stance stance = Stance::Standing;
    Direction direction = Direction::None;
};

} // namespace fightkit
