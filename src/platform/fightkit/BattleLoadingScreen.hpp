#pragma once
// The framework's battle loading screen: shown once the stage is confirmed; the match starts when
// the screen calls StartBattle.
#include "platform/fightkit/FightScreen.hpp"

namespace fightkit {

class BattleLoadingScreen : public engine::ComponentOf<BattleLoadingScreen, FightScreen> {
public:
    virtual void StartBattle();

    static void declareOperations(engine::Operations<BattleLoadingScreen>& ops);
};

} // namespace fightkit
