#pragma once
// The framework's options screen; its way out runs through the screen hooks.
#include "platform/fightkit/FightScreen.hpp"

namespace fightkit {

class FightOptionsScreen : public engine::ComponentOf<FightOptionsScreen, FightScreen> {
public:
    void OnShow() override;
    virtual void GoToMainMenuScreen();

    static void declareOperations(engine::Operations<FightOptionsScreen>& ops);
};

} // namespace fightkit
