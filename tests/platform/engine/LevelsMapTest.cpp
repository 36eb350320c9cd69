// The level-map package's progress rules over a plain map of stars.
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/LevelsMap.hpp"
#include "platform/engine/Log.hpp"

namespace {

class Stars : public engine::LevelProgress {
public:
    int LoadLevelStars(int level) const override {
        const auto it = stars.find(level);
        return it == stars.end() ? 0 : it->second;
    }
    void SaveLevelStars(int level, int count) override { stars[level] = count; }
    std::map<int, int> stars;
};

TEST(LevelsMap, ALevelOpensWithStarsOnTheOneBeforeAndKeepsItsBestCount) {
    Stars p;
    EXPECT_FALSE(engine::LevelsMap::IsLevelLocked(p, 1));
    EXPECT_TRUE(engine::LevelsMap::IsLevelLocked(p, 2));
    EXPECT_TRUE(engine::LevelsMap::CompleteLevel(p, 1, 2));
    EXPECT_FALSE(engine::LevelsMap::IsLevelLocked(p, 2));
    EXPECT_TRUE(engine::LevelsMap::CompleteLevel(p, 1, 1));
    EXPECT_EQ(p.LoadLevelStars(1), 2) << "a worse replay keeps the better count";
    EXPECT_TRUE(engine::LevelsMap::CompleteLevel(p, 1, 3));
    EXPECT_EQ(p.LoadLevelStars(1), 3);
}

TEST(LevelsMap, ALockedLevelOrACountOutsideOneToThreeIsRefused) {
    Stars p;
    engine::LogCapture log;
    EXPECT_FALSE(engine::LevelsMap::CompleteLevel(p, 3, 3));
    EXPECT_FALSE(engine::LevelsMap::CompleteLevel(p, 1, 0));
    EXPECT_FALSE(engine::LevelsMap::CompleteLevel(p, 1, 4));
    EXPECT_TRUE(p.stars.empty());
    EXPECT_TRUE(log.contains("locked"));
}

} // namespace
