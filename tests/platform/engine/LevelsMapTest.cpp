// The level-map package: its progress rules over a plain map of stars, and a map of three nodes
// with a walker that taps, confirms, teleports and walks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/LevelsMap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MapLevel.hpp"
#include "platform/engine/Object.hpp"
#include "support/TestEngine.hpp"

namespace {

// Keeps progress in memory so the rules can be tested without a save file. The map is public,
// which lets a test seed or inspect it directly.
class Stars : public engine::LevelProgress {
public:
    // A level that was never saved reads as 0 stars. Using find leaves the map untouched, so a
    // mere lookup cannot upset the later check that nothing was stored.
    int LoadLevelStars(int level) const override {
        const auto it = stars.find(level);
        return it == stars.end() ? 0 : it->second;
    }
    void SaveLevelStars(int level, int count) override { stars[level] = count; }
    std::map<int, int> stars;
};

TEST(LevelsMap, ALevelOpensWithStarsOnTheOneBeforeAndKeepsItsBestCount) {
    Stars p;
    // Level 1 has no level before it and is open on an empty map, while level 2 is locked because
    // level 1 has 0 stars.
    EXPECT_FALSE(engine::LevelsMap::IsLevelLocked(p, 1));
    EXPECT_TRUE(engine::LevelsMap::IsLevelLocked(p, 2));
    EXPECT_TRUE(engine::LevelsMap::CompleteLevel(p, 1, 2));
    EXPECT_FALSE(engine::LevelsMap::IsLevelLocked(p, 2));
    // The result tells whether the completion was accepted, not whether the count rose: 1 star
    // after 2 still returns true and the stored 2 stays.
    EXPECT_TRUE(engine::LevelsMap::CompleteLevel(p, 1, 1));
    EXPECT_EQ(p.LoadLevelStars(1), 2) << "a worse replay keeps the better count";
    EXPECT_TRUE(engine::LevelsMap::CompleteLevel(p, 1, 3));
    EXPECT_EQ(p.LoadLevelStars(1), 3);
}

TEST(LevelsMap, ALockedLevelOrACountOutsideOneToThreeIsRefused) {
    Stars p;
    engine::LogCapture log;
    // Level 3 is refused for its lock, since level 2 has no stars, although 3 is a valid count.
    // The next two calls use the open level 1 with 0 and 4, just outside the range on either side.
    EXPECT_FALSE(engine::LevelsMap::CompleteLevel(p, 3, 3));
    EXPECT_FALSE(engine::LevelsMap::CompleteLevel(p, 1, 0));
    EXPECT_FALSE(engine::LevelsMap::CompleteLevel(p, 1, 4));
    EXPECT_TRUE(p.stars.empty());
    EXPECT_TRUE(log.contains("locked"));
}

// Three nodes along a line, levels 1 and 2 completed, so 3 is the last open one and 4 is missing.
class MapWorld {
public:
    MapWorld() {
        stars.stars = {{1, 3}, {2, 1}};
        auto root = eng->createObject("Map");
        map = root->add<engine::LevelsMap>();
        map->progress = &stars;
        map->character = root->addChild("Walker");
        for (int n = 1; n <= 4; ++n) {
            auto node = root->addChild("Level" + std::to_string(n));
            // Level n stands at x = n - 1, so the walker's x tells which node it is on: level 3 is
            // at 2.
            node->setLocalPosition({static_cast<float>(n - 1), 0.f, 0.f});
            auto level = node->add<engine::MapLevel>();
            level->number = n;
            level->map = map;
            map->levels.push_back(level);
        }
        // Both callbacks capture this, so a MapWorld has to stay where it was built.
        reachedToken = map->LevelReached.subscribe([this](int level) { reached.push_back(level); });
        selectedToken = map->LevelSelected.subscribe([this](int level) { selected.push_back(level); });
    }
    // Goes through the node's own Click, so the map's tap, confirmation and walking settings all
    // apply, unlike the direct calls to the Internal methods.
    void tap(int level) { map->FindLevel(level)->Click(); }
    float walkerX() const { return map->character->position().x; }

    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
    Stars stars;
    engine::Handle<engine::LevelsMap> map;
    std::vector<int> reached, selected;
    // Declared last and so destroyed first, before the lists the callbacks write to.
    engine::Subscription reachedToken, selectedToken;
};

TEST(LevelsMap, ATapTeleportsToAnOpenLevelAndAConfirmingMapWaitsForTheSecondTap) {
    MapWorld w;
    EXPECT_EQ(engine::LevelsMap::instance, w.map);
    // Level 2 has one star, so 3 is open. Without confirmation a single tap both selects and goes.
    w.tap(3);
    EXPECT_EQ(w.selected, std::vector<int>{3});
    EXPECT_EQ(w.reached, std::vector<int>{3});
    EXPECT_FLOAT_EQ(w.walkerX(), 2.f);
    EXPECT_EQ(w.map->characterLevel, 3);

    w.map->IsConfirmationEnabled = true;
    w.tap(2);
    EXPECT_EQ(w.reached, std::vector<int>{3}) << "the first tap only selects";
    w.tap(1);
    w.tap(1);
    EXPECT_EQ(w.reached, (std::vector<int>{3, 1})) << "a tap on another node moves the selection; the same node again goes";
    EXPECT_EQ(w.selected, (std::vector<int>{3, 2, 1, 1}));

    w.map->IsClickEnabled = false;
    // Tapped twice because confirmation is still on, where one tap alone would not go anywhere
    // even with taps enabled.
    w.tap(3);
    w.tap(3);
    EXPECT_EQ(w.selected.size(), 4u) << "with taps off a tap is not even a selection";
}

TEST(LevelsMap, ALockedLevelIsNeitherTeleportedNorWalkedTo) {
    MapWorld w;
    // Level 4 is locked because level 3 has no stars. The two seconds that follow would give a
    // wrongly started walk time to move the walker off x = 0.
    w.map->TeleportToLevelInternal(4, false);
    w.map->WalkToLevelInternal(4);
    w.eng->advance(2);
    EXPECT_TRUE(w.reached.empty());
    EXPECT_FLOAT_EQ(w.walkerX(), 0.f);
    w.map->TeleportToLevelInternal(2, true);
    EXPECT_TRUE(w.reached.empty()) << "a quiet teleport raises nothing";
    EXPECT_FLOAT_EQ(w.walkerX(), 1.f);
}

TEST(LevelsMap, AWalkPassesEveryNodeOnTheWayAndArrivesOnce) {
    MapWorld w;
    w.map->walksOnTap = true;
    w.map->walkSpeed = 1.f;
    w.tap(3);
    // Nodes are 1 apart and the speed is 1, so after 1.2 seconds the walker is near x = 1.2, past
    // level 2 at x = 1. Another 1.2 seconds is more than the remaining 0.8 needs.
    w.eng->advance(1.2);
    EXPECT_TRUE(w.map->isWalking());
    EXPECT_EQ(w.map->characterLevel, 2) << "the walker has passed level 2";
    EXPECT_TRUE(w.reached.empty());
    w.eng->advance(1.2);
    EXPECT_FALSE(w.map->isWalking());
    EXPECT_FLOAT_EQ(w.walkerX(), 2.f);
    EXPECT_EQ(w.reached, std::vector<int>{3});

    // A teleport on the way ends the walk: the walker stays put and the old goal is never reached.
    w.tap(1);
    // Half a second leaves the walker near x = 1.5. The 3 seconds after the teleport would be
    // enough to reach level 1 if the old walk were still running.
    w.eng->advance(0.5);
    w.map->TeleportToLevelInternal(2, true);
    w.eng->advance(3);
    EXPECT_FLOAT_EQ(w.walkerX(), 1.f);
    EXPECT_EQ(w.reached, std::vector<int>{3});
}

TEST(LevelsMap, ANodeLooksLockedUntilTheLevelBeforeItHasStars) {
    MapWorld w;
    auto node = w.map->FindLevel(4);
    node->lockedLook = node->object().addChild("Lock");
    w.eng->step();
    EXPECT_TRUE(node->lockedLook->activeSelf());
    // Accepted because level 2 has a star. The stars on level 3 open level 4, and the frame
    // stepped next brings its look up to date.
    EXPECT_TRUE(w.map->CompleteLevel(3, 2));
    w.eng->step();
    EXPECT_FALSE(node->lockedLook->activeSelf());
}

TEST(LevelsMap, TheMapScrollsOnlyWhileScrollingIsOn) {
    MapWorld w;
    w.map->mapCamera = w.map->object().addChild("Camera");
    w.map->ScrollBy(2.f);
    w.map->ScrollingEnabled = false;
    // Ignored while scrolling is off, so y stays at 2 instead of becoming 7.
    w.map->ScrollBy(5.f);
    EXPECT_FLOAT_EQ(w.map->mapCamera->localPosition().y, 2.f);
}

} // namespace
