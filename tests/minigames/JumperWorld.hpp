#pragma once
// A platform jumper opened the way the game opens it, on a small tower unless a test asks for a
// level, with helpers to hold, release, shape the tower and run until something happens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menus/SideModeLauncher.hpp"
#include "minigames/GameUI.hpp"
#include "minigames/LevelSpawner.hpp"
#include "minigames/MyPlayer.hpp"
#include "minigames/PlatformController.hpp"
#include "minigames/PlatformPartController.hpp"
#include "minigames/Platforms.hpp"
#include "minigames/ScoreHandler.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"
#include "../menus/MenusTestWorld.hpp"

namespace jumper_test {

using engine::Handle;
using engine::Object;
using game::MyPlayer;
using game::PlatformPartController;

class JumperWorld {
public:
    // Level 2 builds 18 rings from height 12 down to 3.5 and the finish at 3.
    // `beforeOpening` runs on the started game just before the jumper opens.
    explicit JumperWorld(int level = 2, const std::vector<std::string>& before = {"ad nofill"},
                         const std::function<void()>& beforeOpening = {})
        : world(before) {
        game::GameConstants::hyperModeLevelNum = level;
        if (beforeOpening) beforeOpening();
        EXPECT_TRUE(game::SideModeLauncher::launch(game::SideModeLauncher::Game::StackBreaker, false, "test"));
        eng().step();
        eng().step();
        root = eng().find("HyperModeManagerMain(Clone)");
        ball = root->getInChildren<MyPlayer>(true);
        spawner = root->getInChildren<game::LevelSpawner>(true);
        ui = root->getInChildren<game::GameUI>(true);
        scores = root->getInChildren<game::ScoreHandler>(true);
    }

    engine::Engine& eng() { return world.eng(); }
    void advance(double seconds) { ASSERT_EQ(world.run("advance " + std::to_string(seconds)), "ok"); }
    // Frames until `done` holds; false when `seconds` pass first.
    bool until(const std::function<bool()>& done, double seconds = 10) {
        for (double t = 0; t < seconds; t += eng().frameLength()) {
            if (done()) return true;
            eng().step();
        }
        return done();
    }

    Handle<Object> tower() const { return root->getInChildren<game::Platforms>(true)->objectHandle(); }
    std::size_t ringsOnTower() const { return tower()->childCount(); }
    Handle<Object> ring(std::size_t fromTop) const { return tower()->child(fromTop); }
    // Every part of the tower tagged as asked; the blades keep swinging.
    void retagAll(const char* from, const char* to) {
        for (const auto& part : tower()->getAllInChildren<PlatformPartController>(true))
            if (part->object().compareTag(from)) part->object().setTag(to);
    }
    // A tower without a bad part; then ring `fromTop` made bad, when asked.
    void calmTower(int badRing = -1) {
        retagAll(PlatformPartController::kBadTag, PlatformPartController::kGoodTag);
        if (badRing < 0) return;
        for (const auto& part : ring(static_cast<std::size_t>(badRing))->getAllInChildren<PlatformPartController>(true))
            part->object().setTag(PlatformPartController::kBadTag);
    }
    // A run that smashes `rings` rings and dies on the next, up to its summary.
    void dieAfter(int rings) {
        calmTower(rings);
        ball->isHealthOver = true;
        hold();
        ASSERT_TRUE(until([&] { return ball->playerState == MyPlayer::PlayerState::Dead; }, 5));
        advance(MyPlayer::kSummaryAfterDeath + 0.1);
        ASSERT_TRUE(shown(ui->Summary));
    }
    void hold() { ball->ClickButtonDown(); }
    void release() { ball->ClickButtonUp(); }
    int score() const { return scores->score; }
    float height() const { return ball->object().position().y; }
    bool shown(const Handle<Object>& o) const { return o && o->activeInHierarchy(); }

    menus_test::MenusWorld world;
    Handle<Object> root;
    Handle<MyPlayer> ball;
    Handle<game::LevelSpawner> spawner;
    Handle<game::GameUI> ui;
    Handle<game::ScoreHandler> scores;
};

} // namespace jumper_test
