#pragma once
// MapProgressManager: the level map's progress store. Its statics build the episode unlock keys and
// the level-stars keys at the moment of each call.
#include <string>

#include "platform/engine/Component.hpp"

namespace game {

class MapProgressManager : public engine::ComponentOf<MapProgressManager> {
public:
    static inline int PlayerNumber = 0;   // 17 once the episode menu or a level map opened this run
    static inline int PlayerNumber2 = 0;  // 25 once the episode menu opened this run
    static inline int Episode = 1;        // the episode the level map shows, 1 to 9

    // "Level.{0:000}.StarsCount" + PlayerNumber + PlayerNumber2 + Episode, formatted with the level:
    // level 7 of episode 3 with 17 and 25 gives "Level.007.StarsCount17253".
    static std::string GetLevelKey(int level);
    // "Episode" + PlayerNumber + PlayerNumber2 + episode: "Episode17251" in normal play.
    static std::string EpisodeKey(int episode);

    static int LoadLevelStars(int level);              // default 0
    static void SaveLevelStars(int level, int stars);  // without a flush
    static void ClearLevelStars(int level);
};

} // namespace game
