#pragma once
#include "platform/fightkit/AiDifficulty.hpp"

namespace fightkit {

struct FightAiSettings {
    bool active = true;
    AiDifficulty selectedDifficultyLevel = AiDifficulty::Normal;
};

} // namespace fightkit
