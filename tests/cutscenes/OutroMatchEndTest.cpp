// Which road a match takes once its outro is over: only a won map boss level goes through the
// level-end scene.
#include <gtest/gtest.h>

#include "cutscenes/OutroMatchEnd.hpp"

namespace {

using fightkit::MatchMode;
using game::OutroEnd;
using game::outroEndFor;

TEST(OutroMatchEndTest, OnlyMapBossLevelsGoThroughTheLevelEndScene) {
    struct Case {
        MatchMode mode;
        int episode, level;
        OutroEnd expected;
    };
    // The boss level depends on the episode: 5 in episodes 1 and 2, 10 in episode 3. The crossed
    // pairs, episode 2 with level 10 and episode 3 with level 5, show that neither number decides
    // alone. The last three rows repeat real boss pairs in other modes, so the mode has to be
    // checked as well.
    const Case cases[] = {
        {MatchMode::MapMode, 1, 5, OutroEnd::LevelEndScene},
        {MatchMode::MapMode, 2, 5, OutroEnd::LevelEndScene},
        {MatchMode::MapMode, 3, 10, OutroEnd::LevelEndScene},
        {MatchMode::MapMode, 2, 10, OutroEnd::CinematicOutro},
        {MatchMode::MapMode, 3, 5, OutroEnd::CinematicOutro},
        {MatchMode::MapMode, 1, 3, OutroEnd::CinematicOutro},
        {MatchMode::VersusMode, 2, 5, OutroEnd::CinematicOutro},
        {MatchMode::MultiplayerMode, 3, 10, OutroEnd::CinematicOutro},
        {MatchMode::MultiEnimies, 1, 5, OutroEnd::CinematicOutro},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outroEndFor(c.mode, c.episode, c.level), c.expected)
            << "mode " << static_cast<int>(c.mode) << ", episode " << c.episode << ", level " << c.level;
}

} // namespace
