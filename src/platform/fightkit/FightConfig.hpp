#pragma once
// The match set-up the framework reads when a match starts and the game writes around it.
#include <vector>

#include "platform/fightkit/FightAiSettings.hpp"
#include "platform/fightkit/FightCameraSettings.hpp"
#include "platform/fightkit/FightRoundSettings.hpp"
#include "platform/fightkit/FightScreenSettings.hpp"
#include "platform/fightkit/FightTexts.hpp"
#include "platform/fightkit/FightTrainingSettings.hpp"
#include "platform/fightkit/FighterDefinition.hpp"
#include "platform/fightkit/StageDefinition.hpp"

namespace fightkit {

struct FightConfig {
    std::vector<FighterDefinitionPtr> characters;  // the player's side, by roster position
    std::vector<FighterDefinitionPtr> opponents;   // the computer's side, same positions
    FighterDefinitionPtr player1Character;
    FighterDefinitionPtr player2Character;
    std::vector<StageDefinitionPtr> stages;
    StageDefinitionPtr selectedStage;

    FightAiSettings aiOptions;
    FightRoundSettings roundOptions;
    FightScreenSettings screenOptions;
    FightTexts selectedLanguage;
    FightCameraSettings cameraOptions;
    FightTrainingSettings trainingModeOptions;
    int stageMusicStorage = 0;  // 0: clip kept with the stage, 1: loaded from its resource path

    // Live switches of the running match.
    bool lockInputs = true;
    bool lockMovements = true;
    float gameSpeed = 1.f;
    int currentRound = 1;
};

} // namespace fightkit
