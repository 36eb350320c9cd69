/*
 * Picks the ending of a finished match from the fight's mode, episode and map level, and hands
 * fighter 2's controller to it.
 */
#include "cutscenes/OutroMatchEnd.hpp"

#include <string>

#include "fight/FighterCountOut.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

// The boss level is 5 up to episode 2 and 10 from episode 3 on: in map mode, episode 3 level 5
// still gives CinematicOutro, level 10 gives LevelEndScene.
OutroEnd outroEndFor(MatchMode mode, int episode, int mapLevel) {
    const bool bossLevel = (episode <= 2 && mapLevel == 5) || (episode > 2 && mapLevel == 10);
    return mode == MatchMode::MapMode && bossLevel ? OutroEnd::LevelEndScene : OutroEnd::CinematicOutro;
}

void endMatchAfterOutro(const char* who) {
    endMatchByOutroRoad(who);
    hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 1.f);
}

void endMatchByOutroRoad(const char* who) {
    if (const auto fighter2 = FightFramework::GetFighter(2)) {
        if (outroEndFor(FightFramework::matchMode, GameConstants::EpisodeNumber, GameConstants::MapLevelNo) ==
            OutroEnd::LevelEndScene)
            FighterCountOut::InstantiateCutScenc(*fighter2);
        else
            FighterCountOut::EndGameWithCinamaticOutro(*fighter2);
    } else {
        // Both endings take the controller by reference, so without a fighter 2 neither can start.
        engine::Log::warning(std::string(who) + ": no fighter 2 to end the match on");
    }
}

} // namespace game
