#include "platform/engine/LevelsMap.hpp"

#include <string>

#include "platform/engine/Log.hpp"

namespace engine {

bool LevelsMap::CompleteLevel(LevelProgress& progress, int level, int stars) {
    if (stars < kMinStars || stars > kMaxStars) {
        Log::warning("LevelsMap.CompleteLevel: " + std::to_string(stars) + " stars for level " + std::to_string(level) +
                     " is not a count of 1 to 3; nothing recorded");
        return false;
    }
    if (IsLevelLocked(progress, level)) {
        Log::warning("LevelsMap.CompleteLevel: level " + std::to_string(level) + " is locked; nothing recorded");
        return false;
    }
    if (progress.LoadLevelStars(level) < stars) progress.SaveLevelStars(level, stars);
    return true;
}

bool LevelsMap::IsLevelLocked(const LevelProgress& progress, int level) {
    return level > 1 && progress.LoadLevelStars(level - 1) <= 0;
}

} // namespace engine
