// The fight step on small fixtures: two plain fighters a short step apart, no AI, scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fightkit/FightMatchRunner.hpp"

namespace {

using namespace fightkit;

MoveDefinitionPtr move(std::string name, FightButton button, int startUp, float damage) {
    auto m = std::make_shared<MoveDefinition>();
    m->moveName = std::move(name);
    m->input.button = button;
    m->startUpFrames = startUp;
    m->activeFrames = 2;
    m->recoveryFrames = 6;
    m->reach = 1.5f;
    m->damage = damage;
    m->chipDamage = 1.f;
    m->hitStunFrames = 10;
    m->blockStunFrames = 6;
    m->gaugeGain = 10.f;
    return m;
}

FighterDefinitionPtr plainFighter() {
    auto d = std::make_shared<FighterDefinition>();
    d->characterName = "Plain";
    d->lifePoints = 100;
    d->maxGaugePoints = 100;
    FighterMoveSet set;
    set.moves.push_back(move("Jab", FightButton::Button1, 3, 10.f));
    auto sweep = move("Sweep", FightButton::Button2, 4, 8.f);
    sweep->height = MoveDefinition::HitHeight::Low;
    sweep->knockDown = true;
    set.moves.push_back(sweep);
    auto special = move("Palm", FightButton::Button3, 4, 20.f);
    special->gaugeCost = 50.f;
    special->special = true;
    set.moves.push_back(special);
    d->moves.push_back(set);
    return d;
}

// Records the events a test asks about, with what the fight looked like as each arrived.
class Recorder : public FightEventSink {
public:
    explicit Recorder(const FightSimulation* const* fight) : fight_(fight) {}
    std::vector<std::string> lines;
    float gaugeAtHit = -1.f;
    float gaugeAtCast = -1.f;

    void hit(const HitBox&, const MoveDefinitionPtr& m, const FighterDefinitionPtr& by) override {
        lines.push_back("Hit " + m->moveName + " by " + std::to_string(by->playerNum));
        gaugeAtHit = (*fight_)->fighter(by->playerNum).gauge;
    }
    void block(const HitBox&, const MoveDefinitionPtr& m, const FighterDefinitionPtr& by) override {
        lines.push_back("Block " + m->moveName + " by " + std::to_string(by->playerNum));
    }
    void parry(const HitBox&, const MoveDefinitionPtr& m, const FighterDefinitionPtr& by) override {
        lines.push_back("Parry " + m->moveName + " by " + std::to_string(by->playerNum));
    }
    void moveCast(const MoveDefinitionPtr& m, const FighterDefinitionPtr& by) override {
        lines.push_back("MoveCast " + m->moveName);
        gaugeAtCast = (*fight_)->fighter(by->playerNum).gauge;
    }
    void roundEnd(const FighterDefinitionPtr& winner, const FighterDefinitionPtr&) override {
        lines.push_back("RoundEnd " + std::to_string(winner->playerNum));
    }
    void timeOver() override { lines.push_back("TimeOver"); }
    void gameEnd(const FighterDefinitionPtr& winner, const FighterDefinitionPtr&) override {
        lines.push_back("GameEnd " + std::to_string(winner->playerNum));
    }

private:
    const FightSimulation* const* fight_;
};

class FightStep : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start(float roundSeconds = 30.f) {
        FightMatchRunner::Options o;
        o.config.roundOptions.timer = roundSeconds;
        o.config.roundOptions.startFightDelay = 0.f;
        o.config.roundOptions.p1XPosition = -0.6f;
        o.config.roundOptions.p2XPosition = 0.6f;
        o.player1 = plainFighter();
        o.player2 = plainFighter();
        o.aiControl = {false, false};
        o.events = &events;
        match = std::make_unique<FightMatchRunner>(o);
        fight = &match->fight();
        while (!fight->state().fightStarted) step();
    }
    FighterState& f(int player) { return match->fight().fighter(player); }
    void step(FightInput p1 = {}, FightInput p2 = {}) { match->step({p1, p2}); }
    void steps(int n, FightInput p1 = {}, FightInput p2 = {}) {
        for (int i = 0; i < n; ++i) step(p1, p2);
    }
    static FightInput press(FightButton b, int horizontal = 0, int vertical = 0) {
        FightInput in = hold(horizontal, vertical);
        in.press(b);
        return in;
    }
    static FightInput hold(int horizontal, int vertical = 0) {
        FightInput in;
        in.horizontal = static_cast<std::int8_t>(horizontal);
        in.vertical = static_cast<std::int8_t>(vertical);
        return in;
    }

    const FightSimulation* fight = nullptr;
    Recorder events{&fight};
    std::unique_ptr<FightMatchRunner> match;
};

TEST_F(FightStep, HitTakesLifeStunsAndPaysGaugeBeforeTheEvent) {
    step(press(FightButton::Button1));
    EXPECT_EQ(f(1).action, FighterAction::Attacking);
    steps(3);  // start-up of the jab
    ASSERT_EQ(events.lines.back(), "Hit Jab by 1");
    EXPECT_FLOAT_EQ(f(2).life, 90.f);
    EXPECT_FLOAT_EQ(events.gaugeAtHit, 10.f) << "the attacker's gauge is paid before the hit event";
    EXPECT_EQ(f(2).action, FighterAction::HitStun);

    // Stunned, the defender cannot answer; it recovers after the move's stun.
    step({}, press(FightButton::Button1));
    EXPECT_EQ(f(2).action, FighterAction::HitStun);
    steps(9);
    EXPECT_EQ(f(2).action, FighterAction::Idle);
}

TEST_F(FightStep, BlockTakesOnlyChipAndLowMovesNeedACrouchingBlock) {
    // Player 2 faces left, so holding right is holding back.
    const FightInput back = hold(+1);
    step(press(FightButton::Button1), back);
    steps(3, {}, back);
    EXPECT_EQ(events.lines.back(), "Block Jab by 2");
    EXPECT_FLOAT_EQ(f(2).life, 99.f);
    EXPECT_EQ(f(2).action, FighterAction::BlockStun);
    steps(20);

    const float before = f(2).life;
    step(press(FightButton::Button2), back);
    steps(4, {}, back);
    EXPECT_EQ(events.lines.back(), "Hit Sweep by 1") << "a standing block does not stop a low move";
    EXPECT_LT(f(2).life, before - 5.f);
    steps(120);

    match->fight().setPosition(1, -0.6f, 0.f);
    match->fight().setPosition(2, 0.6f, 0.f);
    const FightInput crouchBack = hold(+1, -1);
    const float again = f(2).life;
    step(press(FightButton::Button2), crouchBack);
    steps(4, {}, crouchBack);
    EXPECT_EQ(events.lines.back(), "Block Sweep by 2");
    EXPECT_FLOAT_EQ(f(2).life, again - 1.f);
}

TEST_F(FightStep, AGuardBegunTwoStepsBeforeTheHitParriesIt) {
    const FightInput back = hold(+1);
    step(press(FightButton::Button1));
    step();
    steps(2, {}, back);  // the jab lands on the second of these
    EXPECT_EQ(events.lines.back(), "Parry Jab by 2");
    EXPECT_FLOAT_EQ(f(2).life, 100.f);
    EXPECT_EQ(f(1).action, FighterAction::BlockStun) << "a parried attacker is left open";
}

TEST_F(FightStep, KnockDownLeavesTheFighterUntouchableUntilItIsUp) {
    step(press(FightButton::Button2));
    steps(4);
    ASSERT_EQ(f(2).action, FighterAction::KnockedDown);
    const float down = f(2).life;
    // Hits on a fighter that is down or getting up go nowhere.
    for (int i = 0; i < 80 && f(2).action != FighterAction::Idle; ++i) {
        if (f(1).isFree()) step(press(FightButton::Button1));
        else step();
        if (f(2).action == FighterAction::KnockedDown || f(2).action == FighterAction::GettingUp) {
            EXPECT_FLOAT_EQ(f(2).life, down);
        }
    }
    EXPECT_EQ(f(2).action, FighterAction::Idle);
}

TEST_F(FightStep, GaugePaysForSpecialsAfterTheCastEventAndStopsAtFull) {
    // Not enough gauge: the special is not cast.
    step(press(FightButton::Button3));
    EXPECT_NE(f(1).action, FighterAction::Attacking);

    match->fight().setGaugePoints(1, 95.f);
    match->fight().addGauge(1, 20.f);
    EXPECT_FLOAT_EQ(f(1).gauge, 100.f);
    step(press(FightButton::Button3));
    EXPECT_EQ(events.lines.back(), "MoveCast Palm");
    EXPECT_FLOAT_EQ(events.gaugeAtCast, 100.f) << "the cast event comes before the move spends its gauge";
    EXPECT_FLOAT_EQ(f(1).gauge, 50.f);
}

TEST_F(FightStep, AOneSecondRoundLastsFiftyFixedSteps) {
    start(1.f);  // returns after the step the fight started in, which the clock counted already
    EXPECT_FLOAT_EQ(fight->roundTimer(), 1.f - 0.02f);
    int stepsTaken = 1;
    while (std::count(events.lines.begin(), events.lines.end(), "TimeOver") == 0 && stepsTaken < 100) {
        step();
        ++stepsTaken;
    }
    EXPECT_EQ(stepsTaken, 50);
}

TEST_F(FightStep, ClockRunsOutAndTheSmallerLifeLosesTheRound) {
    start(1.f);
    step(press(FightButton::Button1));
    steps(3);
    ASSERT_LT(f(2).life, 100.f);
    const float clock = fight->roundTimer();
    step();
    EXPECT_NEAR(fight->roundTimer(), clock - 0.02f, 1e-5f);
    while (fight->state().timerRunning) step();
    EXPECT_EQ(events.lines.back(), "TimeOver");
    EXPECT_TRUE(match->config().lockInputs);
    steps(149);  // the decision comes 3 s (150 steps) later
    EXPECT_EQ(events.lines.back(), "TimeOver");
    step();
    EXPECT_EQ(events.lines.back(), "RoundEnd 1");
    EXPECT_EQ(f(1).roundsWon, 1);
}

TEST_F(FightStep, EqualLifeAtTimeOverStartsANewRoundWithoutAWinner) {
    start(1.f);
    while (fight->state().timerRunning) step();
    steps(150 + 100 + 1);  // the decision, then 2 s to the new round's start
    EXPECT_EQ(match->config().currentRound, 2);
    EXPECT_EQ(f(1).roundsWon + f(2).roundsWon, 0);
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "RoundEnd 1"), 0);
    EXPECT_GT(fight->roundTimer(), 0.9f) << "the clock starts again from the round time";
}

TEST_F(FightStep, KnockOutEndsTheRoundAndTheSecondWinEndsTheMatch) {
    for (int round = 1; round <= 2; ++round) {
        match->fight().setLifePoints(2, 5.f);
        step(press(FightButton::Button1));
        steps(3);
        ASSERT_TRUE(f(2).dead);
        EXPECT_EQ(f(2).action, FighterAction::KnockedOut);
        while (f(1).roundsWon < round) step();
        EXPECT_EQ(events.lines.back(), "RoundEnd 1");
        if (round == 2) break;
        while (fight->state().fightStarted) step();
        while (!fight->state().fightStarted) step();
        EXPECT_FALSE(f(2).dead) << "the next round starts with both fighters up";
        EXPECT_FLOAT_EQ(f(2).life, 100.f);
    }
    while (!fight->matchOver()) step();
    EXPECT_EQ(events.lines.back(), "GameEnd 1");
    EXPECT_EQ(fight->winner(), 1);
}

TEST(FightControl, ComputerControlChangesFromTheNextStep) {
    FightMatchRunner::Options o;
    o.player1 = plainFighter();
    o.player2 = plainFighter();
    o.aiControl = {true, true};
    FightMatchRunner match(o);
    match.fight().setAiControl(1, false);
    EXPECT_TRUE(match.fight().state().aiControl[0]);
    EXPECT_FALSE(match.fight().isAiControlled(1));
    match.step();
    EXPECT_FALSE(match.fight().state().aiControl[0]);
    EXPECT_TRUE(match.fight().state().aiControl[1]);
}

TEST(FightActions, DelaysBecomeWholeStepsAndLateArrivalsWait) {
    FightActionQueue queue;
    std::vector<std::string> ran;
    queue.schedule(0.1, [&] { ran.push_back("tenth"); });
    queue.schedule(0.0, [&] {
        ran.push_back("now");
        queue.schedule(0.0, [&] { ran.push_back("scheduled by now"); });
    });
    queue.schedule(0.1, [&] { ran.push_back("tenth, second"); });
    queue.runStep();
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    for (int i = 0; i < 3; ++i) queue.runStep();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "scheduled by now"}));
    queue.runStep();  // the fifth step: 0.1 s
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "scheduled by now", "tenth", "tenth, second"}));
    EXPECT_EQ(queue.pending(), 0u);
}

} // namespace
