#pragma once
// What the fight data files hold: both fighter lists, the stages and the configuration defaults.
#include "platform/fightkit/FightConfig.hpp"

namespace fightkit {

struct FightData {
    FightConfig config;  // characters, opponents and stages filled in
};

} // namespace fightkit
