#pragma once
// TestingToolsListiner: the play testers' hidden panel. The header opens it only for the player
// name the settings hold as the testing name; from it a tester wins or loses the round, drains or
// fills a fighter's life, restarts the fight, takes over the opponent, adds coins and unlocks
// progress. Its delete-all wipes every stored value, as testers need it to.
#include <vector>

#include "platform/engine/Component.hpp"

namespace game {

class TestingToolsListiner : public engine::ComponentOf<TestingToolsListiner> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/TestingTools";
    static constexpr float kLowLife = 10.f;
    static constexpr int kCoinsAdded = 1000;

    bool ai = true;  // the opponent is under computer control as far as the panel knows
    std::vector<int> cardNumbers{0, 1, 2, 3, 4, 5, 6, 7, 8};

    void WinRound();
    void LoseRound();
    void MinHealth();
    void MinHealthOpponent();
    void MaxHealth();
    void MaxHealthOpponent();
    void restartLevel();
    void aiToggle();
    void addCoins();
    void LevelUp();
    void UnlockAllModes();
    void UnlockAllPlayers();
    void ComboCard(int card);
    void UnlockAllCombos();
    void clearPlayerPref();
    void close();

    static void declareOperations(engine::Operations<TestingToolsListiner>& ops);
};

} // namespace game
