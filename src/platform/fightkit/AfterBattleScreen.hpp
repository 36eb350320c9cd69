#pragma once
// The framework's after-battle screen and its option routing; option numbers are those of
// SelectOption (0 the same fight, 1 fighter selection, 2 stage selection, 3 main menu, 4 next).
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/fightkit/FightScreen.hpp"

namespace fightkit {

class AfterBattleScreen : public engine::ComponentOf<AfterBattleScreen, FightScreen> {
public:
    engine::WeakHandle<engine::Object> gameController;  // the touch control pad

    void onWake() override;
    // Runs the option through the route hooks.
    void SelectOption(int option, int player) override;
    virtual void GoToCharacterSelectionScreen();
    virtual void GoToMainMenu();
    virtual void GoToStageSelectionScreen();
    virtual void RepeatBattle();
    virtual void NextBattle();
    // Offline (always, here) the option is selected at once.
    virtual void TrySelectOption(int option, int player);

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<AfterBattleScreen>& ops);
};

} // namespace fightkit
