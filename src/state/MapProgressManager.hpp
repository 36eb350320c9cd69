#pragma once
// MapProgressManager: the level map's progress store. Its statics build the episode unlock keys and
// the level-stars keys at the moment of each call.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/LevelsMap.hpp"

namespace game {

class MapProgressManager : public engine::ComponentOf<MapProgressManager> {
public:
    // 17 and 25 are the only values any screen gives them: a fight reached without the episode menu
    // still writes the keys the map reads.
    static inline int PlayerNumber = 17;
    static inline int PlayerNumber2 = 25;
    static inline int Episode = 1;        // the episode the level map shows, 1 to 9

    // "Level.{0:000}.StarsCount" + PlayerNumber + PlayerNumber2 + Episode, formatted with the level:
    // level 7 of episode 3 with 17 and 25 gives "Level.007.StarsCount17253".
    static std::string GetLevelKey(int level);
    // "Episode" + PlayerNumber + PlayerNumber2 + episode: "Episode17251" in normal play.
    static std::string EpisodeKey(int episode);

    static int LoadLevelStars(int level);              // default 0
    static void SaveLevelStars(int level, int stars);  // without a flush
    static void ClearLevelStars(int level);

    // The stars of the current episode's levels, for the level-map package's rules.
    static engine::LevelProgress& progress();
};

} // namespace game
