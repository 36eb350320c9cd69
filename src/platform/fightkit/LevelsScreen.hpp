#pragma once
// The framework's level-choice screen. Its way back runs through the screen hooks.
#include "platform/fightkit/FightScreen.hpp"

namespace fightkit {

class LevelsScreen : public engine::ComponentOf<LevelsScreen, FightScreen> {
public:
    virtual void GoBack();

    static void declareOperations(engine::Operations<LevelsScreen>& ops);
};

} // namespace fightkit
