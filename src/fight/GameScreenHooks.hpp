#pragma once
// GameScreenHooks: the game's changes to the framework's screens. Player 1 is always the player's
// current fighter, whatever index a selection or hover names; the options screen's way out is the
// bridge's main menu; the levels screen goes back to the mode selection; and the fight camera puts the opponent where a team switch left it.
#include "platform/fightkit/FightScreenHooks.hpp"

namespace game {

class GameScreenHooks : public fightkit::FightScreenHooks {
public:
    void fightCameraStart(fightkit::FightCamera& camera) override;
    void optionsScreenExit(fightkit::FightOptionsScreen& screen) override;
    void levelsScreenBack(fightkit::LevelsScreen& screen) override;
    void chooseCharacter(fightkit::FighterSelectScreen& screen, int index) override;
    void chooseHovered(fightkit::FighterSelectScreen& screen) override;
    void hoverCharacter(fightkit::FighterSelectScreen& screen, int player, int index) override;
};

} // namespace game
