#pragma once
// The match mode the whole game reads to set a fight up, pick its rules and route after it.
#include <cstdint>

namespace fightkit {

enum class MatchMode : std::int32_t {
    None = 0,
    TutorialMode = 1,
    StoryMode = 2,
    VersusMode = 3,
    TrainingRoom = 4,
    KnockoutMode = 5,
    MapMode = 6,
    NetworkGame = 7,
    MultiEnimies = 8,
    MultiplayerMode = 9,
};

} // namespace fightkit
