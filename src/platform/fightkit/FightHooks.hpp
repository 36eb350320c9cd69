#pragma once
// The hooks a fight runs through; each starts as the framework's plain default, and the game puts
// its own in their place.
#include <memory>

#include "platform/fightkit/FightDamageHooks.hpp"
#include "platform/fightkit/FightRoundHooks.hpp"
#include "platform/fightkit/FightStepHooks.hpp"

namespace fightkit {

struct FightHooks {
    std::shared_ptr<FightDamageHooks> damage = std::make_shared<FightDamageHooks>();
    std::shared_ptr<FightStepHooks> step = std::make_shared<FightStepHooks>();
    std::shared_ptr<FightRoundHooks> round = std::make_shared<FightRoundHooks>();
};

} // namespace fightkit
