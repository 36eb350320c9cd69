/*
 * Gives a fighter's gender fixed 32-bit values, with zero meaning unknown.
 */
#pragma once
#include <cstdint>

namespace fightkit {

enum class FighterGender : std::int32_t { Unknown = 0, Male = 1, Female = 2 };

} // namespace fightkit
