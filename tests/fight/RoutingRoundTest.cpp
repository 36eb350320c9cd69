// The game's round pacing and time-over rule inside a bare fight: a round restarted by a team
// switch gets going sooner, the tutorial fight starts without the fight alert, and a time-over is
// lost by the lower life fraction except in the timed knockout missions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/GameRoundHooks.hpp"
#include "platform/fightkit/FightDataLoader.hpp"
#include "platform/fightkit/FightMatchRunner.hpp"
#include "state/GameConstants.hpp"
#include "support/GameStatics.hpp"
#include "support/TestEngine.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::FightMatchRunner;
using fightkit::MatchMode;
using game::GameConstants;

// Keeps just the events that the tests ask about; assigning a fresh Recorder clears it while the
// runner's pointer to it stays valid.
class Recorder : public fightkit::FightEventSink {
public:
    void roundBegin(int) override { ++roundsBegun; }
    void newAlert(const std::string& text, const fightkit::FighterDefinitionPtr&) override { alerts.push_back(text); }
    int roundsBegun = 0;
    std::vector<std::string> alerts;
};

class RoutingRoundRules : public ::testing::Test {
protected:
    // The round hook installed here is the object under test; the fight data is read from the
    // source tree, so the tests need the assets folder at that place.
    void SetUp() override {
        data = fightkit::FightDataLoader::load(std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit");
        hooks.round = std::make_shared<game::GameRoundHooks>();
    }
    // Both sides stand still: nothing but the rules under test changes the round.
    void start(int lifePoints1 = 200, int lifePoints2 = 200) {
        FightMatchRunner::Options options;
        options.config = data.config;
        // Both fighters are copied, so the life points set below do not leak into the loaded data,
        // which a second start() in the same test uses again.
        options.player1 = std::make_shared<fightkit::FighterDefinition>(*data.config.characters.at(0));
        options.player2 = std::make_shared<fightkit::FighterDefinition>(*data.config.opponents.at(1));
        options.player1->lifePoints = lifePoints1;
        options.player2->lifePoints = lifePoints2;
        options.aiControl = {false, false};
        // Hooks and events are handed over by address. They are declared before the runner and so
        // outlive it.
        options.hooks = &hooks;
        options.events = &events;
        // A later start() replaces the runner; the new one is built before the old one is
        // destroyed.
        runner = std::make_unique<FightMatchRunner>(std::move(options));
    }
    // Advances in whole fixed steps, so the time run is rounded up to the next step.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += fightkit::FightSimulation::kStepSeconds) runner->step();
    }
    // The condition is tested before each step: if it already holds, no step is run. The final
    // test also catches a condition that came true with the very last step.
    bool runUntil(const std::function<bool()>& condition, double seconds) {
        for (double t = 0; t < seconds && !condition(); t += fightkit::FightSimulation::kStepSeconds) runner->step();
        return condition();
    }
    // The reference belongs to the current runner and must not be kept across start().
    fightkit::FightSimulation& fight() { return runner->fight(); }
    bool fightStarted() { return fight().state().fightStarted; }

    std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();
    testing_support::FreshGameStatics fresh;
    fightkit::FightData data;
    fightkit::FightHooks hooks;
    Recorder events;
    std::unique_ptr<FightMatchRunner> runner;
};

TEST_F(RoutingRoundRules, ARoundRestartedByATeamSwitchStartsSooner) {
    for (const bool afterSwitch : {false, true}) {
        GameConstants::checkTag = afterSwitch;
        start();
        ASSERT_TRUE(runUntil([&] { return events.roundsBegun > 0; }, 10.0));
        run(1.0);
        EXPECT_EQ(fightStarted(), afterSwitch) << (afterSwitch ? "after a switch" : "plain round");
        run(1.5);
        EXPECT_TRUE(fightStarted());
        // Without the reset the second pass would see the first pass's round count and stop
        // waiting at once.
        events = Recorder{};
    }
}

// FirstPlay 1 is the tutorial fight, 4 the ordinary case for comparison. Both must end with the
// pad shown and the locks off; only the alert differs.
TEST_F(RoutingRoundRules, TheTutorialFightStartsWithoutTheFightAlertAndTheControlsComeOn) {
    for (const int firstPlay : {1, 4}) {
        engine->store().setInt("FirstPlay", firstPlay);
        auto pad = engine->createObject("ControlPadButtons");
        // Hidden first, so that finding it active proves that the round start showed it.
        pad->setActive(false);
        GameConstants::ControlPadButtons = pad;
        start();
        ASSERT_TRUE(runUntil([&] { return fightStarted(); }, 10.0));
        const bool alerted = std::find(events.alerts.begin(), events.alerts.end(), data.config.selectedLanguage.fight) !=
                             events.alerts.end();
        EXPECT_EQ(alerted, firstPlay != 1) << "FirstPlay " << firstPlay;
        EXPECT_TRUE(pad->activeSelf());
        EXPECT_FALSE(fight().config().lockInputs);
        EXPECT_FALSE(fight().config().lockMovements);
        events = Recorder{};
    }
}

struct TimeOverCase {
    const char* name;
    MatchMode mode;
    int mission;
    // Full life of each side, the divisor of the fraction; life1 and life2 below are what is left
    // when time runs out.
    int lifePoints1, lifePoints2;
    float life1, life2;
    int roundWonBy;  // 0: nobody
    bool newRound;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const TimeOverCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter; the fixture already derives from Test, and
// TestWithParam would bring in that base a second time.
class RoutingTimeOver : public RoutingRoundRules, public ::testing::WithParamInterface<TimeOverCase> {};

// PlayerAhead has 100 of 200 against 150 of 400, so 0.5 beats 0.375 and side 1 wins with fewer
// points. With 100 and 200 both stand at 0.5: nobody gets the round and a second one begins. Timed
// knockout missions give the round to nobody and start no new one either, even at equal life.
TEST_P(RoutingTimeOver, TheLowerLifeFractionLosesATieStartsANewRound) {
    const TimeOverCase& c = GetParam();
    FightFramework::matchMode = c.mode;
    GameConstants::KOMissionNo = c.mission;
    start(c.lifePoints1, c.lifePoints2);
    ASSERT_TRUE(runUntil([&] { return fightStarted(); }, 10.0));
    // Life and timer are changed only once the fight runs; the short timer then brings the
    // time-over within a few steps.
    fight().setLifePoints(1, c.life1);
    fight().setLifePoints(2, c.life2);
    fight().setRoundTimer(0.1f);
    ASSERT_TRUE(runUntil([&] { return fight().state().timeOver; }, 1.0));
    // Leaves time for the round end to play out before the wins and the round number are read.
    run(7.5);
    EXPECT_EQ(fight().fighter(1).roundsWon, c.roundWonBy == 1 ? 1 : 0);
    EXPECT_EQ(fight().fighter(2).roundsWon, c.roundWonBy == 2 ? 1 : 0);
    // A won round goes on by the game's round end; only a tie is the framework's new round.
    EXPECT_EQ(fight().config().currentRound, c.newRound ? 2 : 1);
}

// Life fractions, not life points, decide: 150 of 400 is less than 100 of 200.
INSTANTIATE_TEST_SUITE_P(
    Routing, RoutingTimeOver,
    ::testing::Values(TimeOverCase{"PlayerAhead", MatchMode::MapMode, 0, 200, 400, 100.f, 150.f, 1, false},
                      TimeOverCase{"OpponentAhead", MatchMode::MapMode, 0, 200, 400, 50.f, 150.f, 2, false},
                      TimeOverCase{"Tie", MatchMode::MapMode, 0, 200, 400, 100.f, 200.f, 0, true},
                      TimeOverCase{"UntimedKnockoutMission", MatchMode::KnockoutMode, 1, 200, 200, 60.f, 80.f, 2, false},
                      TimeOverCase{"TimedMissionFour", MatchMode::KnockoutMode, 4, 200, 200, 60.f, 80.f, 0, false},
                      TimeOverCase{"TimedMissionSeven", MatchMode::KnockoutMode, 7, 200, 200, 100.f, 100.f, 0, false},
                      TimeOverCase{"MissionFourOutsideKnockout", MatchMode::MapMode, 4, 200, 200, 60.f, 80.f, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
