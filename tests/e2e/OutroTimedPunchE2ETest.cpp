// The timed-punch finisher through the driver, opened during a map fight at episode 1 level 3 the
// way the outro start opens it: ignored, its first window runs out into the closing part; taken,
// four presses each in its window end with the knock-out. Both end the match once, won.
#include <gtest/gtest.h>

#include <string>

#include "cutscenes/OutroCutscene.hpp"
#include "fight/FightBridgeScript.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightEvents.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "support/TestGame.hpp"
#include "support/TimedPunchFinisher.hpp"

namespace {

using fightkit::FightFramework;
using game::OutroCutscene;

constexpr const char* kFinisher = "OutroTimedPunch(Clone)";

class OutroTimedPunchE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::fightBeforeTheOutro(game));
        // The scaled time at which the finisher ends the match.
        logId = engine::Log::subscribe([this](engine::LogLevel, const std::string& line) {
            if (line == "Alpha") endedAt = now();
        });
        gameEnd = fightkit::FightEvents::GameEnd.subscribe([this](auto&, auto&) { ++gameEnds; });
        ASSERT_TRUE(testing_support::openTimedPunch(game.engine()));
    }
    void TearDown() override { engine::Log::unsubscribe(logId); }

    double now() { return game.engine().clock().preciseTime(); }
    // Steps frames until the test holds, at most `frames`; whether it held.
    template <class Test>
    bool framesUntil(Test test, int frames = 6000) {
        for (int i = 0; i < frames && !test(); ++i) game.engine().step();
        return test();
    }
    bool shown(const std::string& child) { return game.run("active " + std::string(kFinisher) + "/" + child) == "true"; }

    testing_support::TestGame game;
    int logId = 0;
    double endedAt = -1;
    int gameEnds = 0;
    engine::Subscription gameEnd;
};

TEST_F(OutroTimedPunchE2E, IgnoredTheFirstWindowRunsOutIntoTheClosingPartAndTheMatchEnds) {
    ASSERT_TRUE(framesUntil([&] { return shown("Button1") && game.run("timescale") == "0.02"; }));
    ASSERT_TRUE(framesUntil([&] { return game.run("timescale") != "0.02"; }));
    EXPECT_EQ(game.run("timescale"), "1.45");
    const double missedAt = now();
    EXPECT_FALSE(shown("Button1"));
    ASSERT_TRUE(framesUntil([&] { return gameEnds > 0; }));
    EXPECT_NEAR(endedAt - missedAt, OutroCutscene::kEndAfterMiss, 0.05);
    EXPECT_EQ(game.run("timescale"), "1");
    EXPECT_EQ(game.run("exists " + std::string(kFinisher)), "false");
    game.engine().advance(1.0);
    EXPECT_EQ(gameEnds, 1);
    EXPECT_EQ(game.run("state whoWin"), "1");
    EXPECT_EQ(game::FightBridgeScript::bInstance->winnerName, FightFramework::fightConfig.player1Character->characterName);
}

TEST_F(OutroTimedPunchE2E, FourPressesEachInItsWindowKnockTheOpponentOutAndEndTheMatch) {
    double lastPressAt = 0;
    for (int button = 1; button <= 4; ++button) {
        SCOPED_TRACE("button " + std::to_string(button));
        const std::string name = "Button" + std::to_string(button);
        const char* window = button == 1 ? "0.02" : "0.08";
        ASSERT_TRUE(framesUntil([&] { return shown(name) && game.run("timescale") == window; }));
        game.engine().advance(0.5);  // well inside the window's real time
        ASSERT_EQ(game.run("click " + std::string(kFinisher) + "/" + name), "ok");
        lastPressAt = now();
        EXPECT_EQ(game.run("timescale"), "0.8");
        EXPECT_FALSE(shown(name));
    }
    ASSERT_TRUE(framesUntil([&] { return endedAt >= 0 || shown("koEffect"); }));
    EXPECT_TRUE(shown("koEffect")) << "the knock-out shows before the end";
    ASSERT_TRUE(framesUntil([&] { return gameEnds > 0; }));
    EXPECT_NEAR(endedAt - lastPressAt, OutroCutscene::kEndAfterLastPress, 0.05);
    EXPECT_EQ(game.run("timescale"), "1");
    game.engine().advance(1.0);
    EXPECT_EQ(gameEnds, 1);
    EXPECT_EQ(game.run("state whoWin"), "1");
}

} // namespace
