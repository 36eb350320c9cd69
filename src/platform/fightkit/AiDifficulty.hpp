#pragma once
// How well the computer plays a side. Impossible sits apart from the five ordinary levels.
#include <cstdint>

namespace fightkit {

enum class AiDifficulty : std::int32_t {
    VeryEasy = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
    VeryHard = 4,
    Impossible = 5,
};

} // namespace fightkit
