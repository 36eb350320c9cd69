#pragma once
// LevelsMap: the level-map package's progress rules over a store of stars per level that the game
// provides (the key format is the game's). Stars run from 1 to 3; a level is locked while the level
// before it has none, and level 1 is never locked.
namespace engine {

class LevelProgress {
public:
    virtual ~LevelProgress() = default;
    virtual int LoadLevelStars(int level) const = 0;  // 0 for a level never completed
    virtual void SaveLevelStars(int level, int stars) = 0;
};

class LevelsMap {
public:
    LevelsMap() = delete;

    static constexpr int kMinStars = 1;
    static constexpr int kMaxStars = 3;

    // Records the level as completed with that many stars, keeping a better count stored before.
    // A locked level or a count outside 1 to 3 is refused (logged, false).
    static bool CompleteLevel(LevelProgress& progress, int level, int stars);
    static bool IsLevelLocked(const LevelProgress& progress, int level);
};

} // namespace engine
