#pragma once
// The framework's stage selection: a cursor over the stages; confirming writes the stage into the
// configuration and opens the battle loading screen.
#include <vector>

#include "platform/engine/SoundClip.hpp"
#include "platform/fightkit/FightScreen.hpp"
#include "platform/fightkit/StageDefinition.hpp"

namespace fightkit {

class StageSelectScreen : public engine::ComponentOf<StageSelectScreen, FightScreen> {
public:
    engine::SoundClip selectSound;
    int stageHoverIndex = 0;
    bool closing = false;
    std::vector<StageDefinitionPtr> selectableStages;  // empty: the configuration's stages

    virtual void SetHoverIndex(int index);
    // Confirms the stage at the hover position.
    virtual void TrySelectStage();
    virtual void TrySelectStage(int index);
    virtual void GoToNextScreen();
    virtual void GoToPreviousScreen();

    static void declareOperations(engine::Operations<StageSelectScreen>& ops);

private:
    const std::vector<StageDefinitionPtr>& stages() const;
};

} // namespace fightkit
