#pragma once
// How a match ends once its outro or finisher is over. The outro start, the ad-gated starter and both
// finishers share it: a won map boss level goes through the level-end scene, every other match ends
// with the cinematic outro, and in both cases on fighter 2's controller, the side that lost.
#include "platform/fightkit/MatchMode.hpp"

namespace game {

enum class OutroEnd { LevelEndScene, CinematicOutro };

// The road for this match mode, episode and map level.
OutroEnd outroEndFor(fightkit::MatchMode mode, int episode, int mapLevel);

// Ends the match by the road of the current fight and shows the pad's buttons again (when the pad
// is there: the endless and knockout roads hide or store it). `who` names the caller in the log.
void endMatchAfterOutro(const char* who);

// Only the road, the pad left as it is: the punch-bar finisher never hid it.
void endMatchByOutroRoad(const char* who);

} // namespace game
