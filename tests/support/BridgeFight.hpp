#pragma once
// A map fight reached the way the scripts reach it while the menus are absent: the start-up chain
// to the menu scene, then the fight bridge's own steps up to the loading screen's fight button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fightkit/MatchMode.hpp"
#include "support/TestGame.hpp"
#include "support/StartUp.hpp"

namespace testing_support {

// `saved` are driver lines run once the first scene is up (a returning player's values),
// `beforeFight` lines run just before the fight button (the run state a menu would set); the fight
// starts on the last line. Check with ASSERT_NO_FATAL_FAILURE.
// The start-up chain for a player at that onboarding stage, then the bridge's map-mode step and the
// player's fighter selected: where a map fight's opponent is chosen.
inline void reachMapMode(TestGame& game, int firstPlay, const std::vector<std::string>& saved = {}) {
    game.game().start();
    game.engine().step();
    ASSERT_EQ(game.run("set int FirstPlay " + std::to_string(firstPlay)), "ok");
    for (const auto& line : saved) ASSERT_EQ(game.run(line), "ok") << line;
    game.engine().step();
    advanceIntoScene(game.engine());
    const std::string bridge = "call \"Main Camera\" ";
    ASSERT_EQ(game.run(bridge + "GoToMapModeScreen"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    // The main menu the return opened puts the versus mode back as it starts, as it does before the
    // quick start picks the map; the fight here skips the menus and is a map fight all the same.
    ASSERT_EQ(game.run("state matchMode " + std::to_string(static_cast<int>(fightkit::MatchMode::MapMode))), "ok");
    ASSERT_EQ(game.run(bridge + "selectMyPlayer"), "ok");
}

inline void startBridgeFight(TestGame& game, const std::vector<std::string>& saved = {},
                             const std::vector<std::string>& beforeFight = {}) {
    ASSERT_NO_FATAL_FAILURE(reachMapMode(game, 4, saved));
    const std::string bridge = "call \"Main Camera\" ";
    for (const char* step : {"selectEnemy", "fightMenuCalled"})
        ASSERT_EQ(game.run(bridge + step), "ok") << step;
    ASSERT_EQ(game.run("advance 6"), "ok");  // the loading count runs to the fight button
    for (const auto& line : beforeFight) ASSERT_EQ(game.run(line), "ok") << line;
    ASSERT_EQ(game.run("click FightButton"), "ok");
}

} // namespace testing_support
