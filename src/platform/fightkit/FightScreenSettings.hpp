#pragma once
// The framework's screens (template paths) and its fades.
#include <string>

#include "platform/engine/Color.hpp"

namespace fightkit {

struct FightScreenSettings {
    float screenFadeDuration = 0.5f;
    engine::Color screenFadeColor = engine::Color::black();
    float roundFadeDuration = 0.5f;
    engine::Color roundFadeColor = engine::Color::black();
    bool hasGauge = true;
    bool trainingInputDisplay = false;

    // Template paths; an empty one means the framework has no such screen.
    std::string mainMenuScreen;
    std::string fighterSelectScreen;
    std::string stageSelectScreen;
    std::string loadingScreen;
    std::string battleGUI;
    std::string pauseScreen;
    std::string afterBattleScreen;
    std::string optionsScreen;
};

} // namespace fightkit
