#include "fight/FightStatics.hpp"

#include "fight/BattleGUI.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/DefaultLoadingBattleScreen.hpp"
#include "fight/FightBridgeScript.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

const StartValues kStart{
    FightBridgeScript::bInstance,           FightBridgeScript::state, FightBridgeScript::rand,
    DefaultBattleGUI::Share,                DefaultBattleGUI::ControlPadPauseButton,
    DefaultLoadingBattleScreen::Share,      BattleGUI::pla3,
};

} // namespace

void resetFightStatics() { kStart.restore(); }

} // namespace game
